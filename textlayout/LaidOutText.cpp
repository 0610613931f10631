/*
 * Holds laid-out text as one string plus a list of marks, each giving where a stretch ends, its
 * origin and whether it closes a block. An append of the same origin stretches the last mark
 * unless that mark closes a block; otherwise it adds a new mark, so stretches stay in text order.
 */
#include "textlayout/LaidOutText.h"

LaidOutText LaidOutText::FromTemplate(const QString& text)
{
    LaidOutText laidOut;
    laidOut.m_text = text;
    if (!text.isEmpty())
        laidOut.m_marks.push_back(Mark{text.size(), Origin::Template, false});
    return laidOut;
}

void LaidOutText::AppendTemplate(QStringView text)
{
    Append(text, Origin::Template);
}

void LaidOutText::AppendValue(QStringView text)
{
    Append(text, Origin::Value);
}

void LaidOutText::Append(QStringView text, Origin origin)
{
    if (text.isEmpty())
        return;
    m_text.append(text);
    if (!m_marks.empty() && m_marks.back().origin == origin && !m_marks.back().endsBlock)
        m_marks.back().end = m_text.size();
    else
        m_marks.push_back(Mark{m_text.size(), origin, false});
}

void LaidOutText::EndBlock()
{
    // Flags the last mark when it already ends at the text's end; otherwise an empty template mark
    // records the end. A second EndBlock in a row, or one on empty text, gives a zero-length
    // stretch, and IsEmpty then turns false.
    if (!m_marks.empty() && !m_marks.back().endsBlock && m_marks.back().end == m_text.size())
        m_marks.back().endsBlock = true;
    else
        m_marks.push_back(Mark{m_text.size(), Origin::Template, true});
}

void LaidOutText::Append(const LaidOutText& other)
{
    other.ForEachStretch([this](const Stretch& stretch) {
        Append(stretch.text, stretch.origin);
        if (stretch.endsBlock)
            EndBlock();
    });
}

void LaidOutText::Clear()
{
    m_text.resize(0);
    m_marks.clear();
}
