/*
 * A flat table model over SpellListRows rows, each row holding one display string per column.
 * SetRows and TakeRows replace the whole row set inside a model reset, so views refetch
 * everything. SetColumn rewrites one column in place and reports it with a single dataChanged
 * range.
 */
#include "app/SpellListModel.h"

#include <QColor>

SpellListModel::SpellListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void SpellListModel::SetRows(SpellListRows::Rows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

SpellListRows::Rows SpellListModel::TakeRows()
{
    beginResetModel();
    SpellListRows::Rows rows;
    // swap leaves m_rows empty and hands back the old rows without copying them.
    rows.swap(m_rows);
    endResetModel();
    return rows;
}

void SpellListModel::SetColumn(int column, const std::function<QString(const SpellListRows::Row&)>& cell)
{
    // An empty model is left alone: the end index would otherwise be index(-1, column), which is
    // invalid.
    if (m_rows.empty())
        return;
    for (SpellListRows::Row& row : m_rows)
        row[size_t(column)] = cell(row);
    emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

int SpellListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no rows, which keeps the table flat.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SpellListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SpellListRows::kColumnCount;
}

QVariant SpellListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= SpellListRows::kColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_rows[size_t(index.row())][size_t(index.column())];
    // Text is always drawn in black, whatever the view's palette.
    if (role == Qt::ForegroundRole)
        return QColor(Qt::black);
    return QVariant();
}

QVariant SpellListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < SpellListRows::kColumnCount)
        return SpellListRows::Headings().at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
