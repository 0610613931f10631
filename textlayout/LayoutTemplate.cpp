/*
 * Thin wrappers over the template language: ParseFormatter fills a template into a fresh string
 * through one TemplateFiller, and DividerText turns each ":CR:" into a CR.
 */
#include "textlayout/LayoutTemplate.h"

#include "textlayout/TemplateFiller.h"

namespace LayoutTemplate {

QString ParseFormatter(const QString& tmpl, const std::shared_ptr<ClassSpell>& spell)
{
    QString filled;
    TemplateFiller(tmpl).FillInto(filled, spell);
    return filled;
}

QString DividerText(const QString& divider)
{
    QString text = divider;
    return text.replace(QStringLiteral(":CR:"), QStringLiteral("\r"), Qt::CaseInsensitive);
}

} // namespace LayoutTemplate
