#pragma once

#include "app/SpellListRows.h"

#include <QAbstractTableModel>

// The main list's table: the rows' texts under the column headings.
class SpellListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SpellListModel(QObject* parent = nullptr);

    void SetRows(SpellListRows::Rows rows);
    // Empties the table and hands over the rows it held.
    SpellListRows::Rows TakeRows();
    const SpellListRows::Rows& Rows() const { return m_rows; }
    // Replaces one column's text in every row; the row count stays.
    void SetColumn(int column, const std::function<QString(const SpellListRows::Row&)>& cell);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SpellListRows::Rows m_rows;
};
