#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The rows of the card spell chooser: a spell name in column 0 and a tick
// box in column 1. One model over plain lists, so that a list of a hundred
// thousand spells costs a few allocations, not a widget per row.
class CCSpellTicks : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kNameColumn = 0;
    static constexpr int kTickColumn = 1;

    explicit CCSpellTicks(QObject* parent = nullptr);

    // Replaces every row with one per name, in the given order, all ticked.
    void SetNames(QStringList names);
    const QStringList& Names() const { return m_names; }

    bool Ticked(int row) const;
    void SetTicked(int row, bool ticked);
    // Sets every row's tick at once; ticks holds one entry per row.
    void SetAllTicks(const std::vector<bool>& ticks);

    // The names of the ticked rows, in row order, in a new list.
    QStringList TickedNames() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList m_names;
    std::vector<bool> m_ticks;
};
