#pragma once
/// The input dialogs that build the rows of the replacement table: a substitution, a link,
/// an image and a formatted text. Each starts from a search expression whose every change is
/// copied into its second field.

#include "site/model/fontstyle.h"
#include "ui/platform/captions.h"
#include "ui/platform/windowdialogs.h"
#include "workspace/builders/replacementbuilders.h"

#include <QDialog>

#include <array>
#include <string>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;

/// The frame of the four: search expression, second field, "&Ok" and "&Cancel".
class CInputDialog : public QDialog {
public:
    /// Fills the search expression and so the second field with xPreset, then shows the
    /// dialog modally; true for OK.
    bool Ask(const std::string& xPreset);
    /// The search expression.
    std::string Search() const;
    /// The replacement the dialog builds from its fields.
    virtual std::string Replacement() const = 0;

    /// OK: refused while a field holds a character that cannot be stored.
    void accept() override;

    QLineEdit* SearchEdit() const { return m_Search; }
    QLineEdit* SecondEdit() const { return m_Second; }

protected:
    /// A dialog captioned xCaption whose second field is labelled with text xSecondLabel;
    /// it says what it refuses through xDialogs.
    CInputDialog(const char* xCaption, ECaption xSecondLabel, CWindowDialogsAbs& xDialogs, QWidget* xParent);
    /// Sets the fields the dialog starts with at each showing, after the preset.
    virtual void Prepare() {}
    /// A field's Windows-1252 text.
    static std::string Text(const QLineEdit* xEdit);

    QFormLayout* m_Form;
    CWindowDialogsAbs& m_Dialogs;
    QDialogButtonBox* m_Buttons; ///< "&Ok" and "&Cancel", last in the Tab order

private:
    QLineEdit* m_Search;
    QLineEdit* m_Second;
};

/// A plain substitution: the replace expression as it stands.
class CSubstitutionDialog : public CInputDialog {
public:
    explicit CSubstitutionDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);
    std::string Replacement() const override;
};

/// A link with its address and target window.
class CLinkDialog : public CInputDialog {
public:
    explicit CLinkDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);
    std::string Replacement() const override;

    QLineEdit* UrlEdit() const { return m_Url; }
    QComboBox* TargetBox() const { return m_Target; }

private:
    void Prepare() override;

    QLineEdit* m_Url;
    QComboBox* m_Target;
};

/// An image with its optional attributes; the alignment stays as chosen last.
class CImageDialog : public CInputDialog {
public:
    explicit CImageDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);
    std::string Replacement() const override;
    /// The fields as the builder takes them.
    CImageFields Fields() const;

    QLineEdit* UrlEdit() const { return m_Url; }
    QLineEdit* NumberEdit(int xIndex) const { return m_Numbers.at(static_cast<std::size_t>(xIndex)); }
    QComboBox* AlignBox() const { return m_Align; }

private:
    void Prepare() override;

    QLineEdit* m_Url;
    std::array<QLineEdit*, 5> m_Numbers; ///< width, height, border, hspace, vspace
    QComboBox* m_Align;
};

/// A text in a chosen font, relative to the paragraph size.
class CFormattingDialog : public CInputDialog {
public:
    explicit CFormattingDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);
    std::string Replacement() const override;

    /// The font that each opening of the replacement table starts from, and its size as
    /// the base of relative sizes.
    void SetBaseFont(const CFont& xFont);
    /// Runs the font chooser; a chosen font is used from now on.
    void ChooseFont();

private:
    void Prepare() override;

    CFont m_Font;
    int m_BaseFontSize = 0;
    bool m_FontSelected = false;
};
