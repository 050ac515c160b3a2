<!DOCTYPE html>
<html>
<head>
<meta charset="windows-1252">
<title><!-- ### SITE TITLE ### --> - <!-- ### PAGE TITLE ### --></title>
<!-- ### DESCRIPTION ### -->
<!-- ### KEYWORDS ### -->
<link rel="stylesheet" href="{css}site.css">
<style type="text/css">
body { background-color:<!-- ### bg_color ### -->; color:{text_color}; }
a { color:<!-- ### link_color ### -->; }
<!-- ### FONTS ### -->
</style>
<!-- ### HEADER ### -->
</head>
<body>
<div id="banner"><img src="{img}logo.svg" alt=""> <!-- ### SITE TITLE ### --></div>
<table id="frame">
<tr>
<td id="menu">
<!-- ### LEFT MENU ### -->
</td>
<td id="content">
<!-- ### CONTENT ### -->
</td>
</tr>
</table>
<div id="footer">Baked fresh every morning - {not_a_folder} stays as written.</div>
</body>
</html>
