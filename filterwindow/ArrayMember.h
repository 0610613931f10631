#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// A member of a control array: a button of the given kind that knows its
// index in the array. The members of one array share the array's name and
// its handler, which tells them apart by Index().
template <class Button>
class ArrayMember : public Button
{
public:
    ArrayMember(int index, QWidget* parent)
        : Button(parent)
        , m_index(index)
    {
    }

    int Index() const { return m_index; }

private:
    int m_index;
};

// The filter window's three kinds of member: option check boxes, option radio
// buttons (two to an array, one exclusive pair) and the field toggles.
using OptionCheck = ArrayMember<QCheckBox>;
using OptionRadio = ArrayMember<QRadioButton>;
using FieldToggle = ArrayMember<QPushButton>;
