#!/bin/sh
# Writes seeds of long runs for the fuzz targets into OUTDIR/text2html, OUTDIR/project and
# OUTDIR/layout: about 20 KB of empty lines, and long repeats inside one token, which the
# short golden files never reach. Usage: fuzz/long-seeds.sh OUTDIR
set -eu
out=$1
mkdir -p "$out/text2html" "$out/project" "$out/layout"
# repeat TEXT COUNT: TEXT written COUNT times without a line end
repeat() { awk -v t="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", t }'; }
header='Quillmark VERSION = 1.1.2\n\n[WEB_SITE]\nWEBSITE_TITLE = '

repeat '\n' 20000 >"$out/text2html/empty-lines"
repeat 'a' 20000 >"$out/text2html/long-word"
{ repeat '1' 20000; printf '. item\n'; } >"$out/text2html/long-enumerator"
{ printf 'x'; repeat ' ' 20000; printf 'y\n'; } >"$out/text2html/long-blanks"
{ repeat '=' 20000; printf '\nTitle\n'; repeat '-' 20000; printf '\n'; } >"$out/text2html/long-rule"

{ printf "$header"; printf 'Site\n'; repeat '\n' 20000; } >"$out/project/empty-lines"
{ printf "$header"; repeat 'a' 20000; printf '\n'; } >"$out/project/long-value"
{ printf 'Quillmark VERSION = '; repeat '9' 20000; printf '.1.2\n'; } >"$out/project/long-number"
{ repeat '/' 20000; printf '\n'; } >"$out/project/long-comment"

repeat '\n' 20000 >"$out/layout/empty-lines"
{ printf '<!-- ### '; repeat 'A' 20000; printf ' ### -->\n'; } >"$out/layout/long-placeholder"
{ printf '{'; repeat 'i' 20000; printf '}\n'; } >"$out/layout/long-constant"
repeat '<!-- ### CONTENT ### -->' 1000 >"$out/layout/many-placeholders"
