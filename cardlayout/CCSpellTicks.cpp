/*
 * Keeps the names and one bool tick per row in two parallel containers of equal length, which
 * SetNames sets together inside a model reset. Views read ticks through CheckStateRole on column 1
 * and write them through setData, which goes through SetTicked, so each change emits dataChanged
 * for just that cell.
 */
#include "cardlayout/CCSpellTicks.h"

#include <QColor>

CCSpellTicks::CCSpellTicks(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CCSpellTicks::SetNames(QStringList names)
{
    beginResetModel();
    m_names = std::move(names);
    m_ticks.assign(size_t(m_names.size()), true);
    endResetModel();
}

bool CCSpellTicks::Ticked(int row) const
{
    // Rows out of range read as unticked rather than failing.
    return row >= 0 && size_t(row) < m_ticks.size() && m_ticks[size_t(row)];
}

void CCSpellTicks::SetTicked(int row, bool ticked)
{
    // An unchanged tick returns early, so no dataChanged is sent for it.
    if (row < 0 || size_t(row) >= m_ticks.size() || m_ticks[size_t(row)] == ticked)
        return;
    m_ticks[size_t(row)] = ticked;
    const QModelIndex cell = index(row, kTickColumn);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

void CCSpellTicks::SetAllTicks(const std::vector<bool>& ticks)
{
    // A vector of the wrong length is ignored as a whole, keeping the two lists aligned; an empty
    // model is skipped since it has no cells to report.
    if (ticks.size() != m_ticks.size() || m_ticks.empty())
        return;
    m_ticks = ticks;
    emit dataChanged(index(0, kTickColumn), index(rowCount() - 1, kTickColumn), {Qt::CheckStateRole});
}

QStringList CCSpellTicks::TickedNames() const
{
    QStringList out;
    for (size_t row = 0; row < m_ticks.size(); ++row) {
        if (m_ticks[row])
            out.append(m_names.at(qsizetype(row)));
    }
    return out;
}

int CCSpellTicks::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

int CCSpellTicks::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CCSpellTicks::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (index.column() == kNameColumn && role == Qt::DisplayRole)
        return m_names.at(index.row());
    if (index.column() == kTickColumn && role == Qt::CheckStateRole)
        return int(Ticked(index.row()) ? Qt::Checked : Qt::Unchecked);
    // Black text in both columns, whatever the palette.
    if (role == Qt::ForegroundRole)
        return QColor(Qt::black);
    return QVariant();
}

bool CCSpellTicks::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != kTickColumn || role != Qt::CheckStateRole
        || index.row() >= rowCount())
        return false;
    // Any value other than Checked, PartiallyChecked included, unticks the row.
    SetTicked(index.row(), value.toInt() == int(Qt::Checked));
    return true;
}

Qt::ItemFlags CCSpellTicks::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kTickColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}
