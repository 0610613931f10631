#pragma once

#include <QString>
#include <QStringList>

// One kind of document offered by the open and save dialogs: a name, the file
// name extensions that belong to it (";"-separated, with or without a leading
// dot), and the Mac type and creator codes that the file format has always
// carried. The codes are kept as data; nothing is attached to files here.
class FileType
{
public:
    FileType() = default;
    FileType(QString name, QString extensions, QString macType, QString macCreator);

    QString name() const { return m_name; }
    QString extensions() const { return m_extensions; }
    QString macType() const { return m_macType; }
    QString macCreator() const { return m_macCreator; }

    // The extensions without dots, in order ("txt", "text", ...).
    QStringList extensionList() const;

    // A file dialog filter such as "plainText (*.txt)".
    QString dialogFilter() const;

    // Whether a file name carries one of the type's extensions (ignoring case).
    bool matches(const QString& fileName) const;

    // fileName with the type's first extension added when it has none of them.
    QString withExtension(const QString& fileName) const;

private:
    QString m_name;
    QString m_extensions;
    QString m_macType;
    QString m_macCreator;
};
