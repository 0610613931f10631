#pragma once

#include <QString>

#include <memory>

class ClassSpell;

// The template language of the text layout: placeholders such as ":NAME:"
// or ":LVL_;:" that are filled with one spell's fields. Style tokens and
// protected colons are left in the filled text for StyleTokens.
namespace LayoutTemplate {

// The protected colon: ":::" in a template becomes this one character, which
// no placeholder or style token can use, and the passes of StyleTokens turn
// it back into ":".
inline constexpr char16_t kProtectedColon = u'\u00BF';

// The template filled with the spell's fields. An empty template or no spell
// gives "". Placeholders are matched without regard to case and sought in a
// fixed order (see TemplateFiller for the table), each step in what the
// steps before it left of the template's own text: ":::" and ":t:" first
// rewrite that text, and every other placeholder is replaced by its value
// exactly as it stands, which no later step searches. So the filled text is
// never longer than the template and, for each placeholder in it, its
// value. A separator placeholder (":DSCL_x:", ":LVL_x:", ":COMP_x:") that is
// not complete stays as written.
QString ParseFormatter(const QString& tmpl, const std::shared_ptr<ClassSpell>& spell);

// The divider as the layout run appends it: every ":CR:" (any case) becomes
// a CR; nothing else of it is filled.
QString DividerText(const QString& divider);

} // namespace LayoutTemplate
