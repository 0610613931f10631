/*
 * Derives the dialog filter, the name matching and the default extension from the ';'-separated
 * extension string, which extensionList parses again on each call.
 */
#include "platform/FileType.h"

FileType::FileType(QString name, QString extensions, QString macType, QString macCreator)
    : m_name(std::move(name))
    , m_extensions(std::move(extensions))
    , m_macType(std::move(macType))
    , m_macCreator(std::move(macCreator))
{
}

QStringList FileType::extensionList() const
{
    QStringList out;
    // Example: " .txt; text;;." gives txt and text; the lone dot is dropped once stripped to
    // nothing.
    for (QString ext : m_extensions.split(u';', Qt::SkipEmptyParts)) {
        ext = ext.trimmed();
        if (ext.startsWith(u'.'))
            ext.remove(0, 1);
        if (!ext.isEmpty())
            out.append(ext);
    }
    return out;
}

QString FileType::dialogFilter() const
{
    QStringList patterns;
    for (const QString& ext : extensionList())
        patterns.append(QStringLiteral("*.") + ext);
    return QStringLiteral("%1 (%2)").arg(m_name, patterns.join(u' '));
}

bool FileType::matches(const QString& fileName) const
{
    for (const QString& ext : extensionList()) {
        // The dot is part of the test, so notes.TXT matches txt but a file named just txt does
        // not.
        if (fileName.endsWith(u'.' + ext, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString FileType::withExtension(const QString& fileName) const
{
    const QStringList exts = extensionList();
    if (exts.isEmpty() || matches(fileName))
        return fileName;
    // notes.doc matches no extension, so it becomes notes.doc.txt.
    return fileName + u'.' + exts.first();
}
