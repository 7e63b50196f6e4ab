// List boxes with columns (tab fields). Rows and columns count from 1; row -1 is the bottom.
// Calls on row 0 or a row out of range read empty values and ignore writes.
#pragma once

#include "DGItem.hpp"

namespace DG {

class ListBox : public Item {
public:
    static constexpr short AllItems = 0;
    static constexpr short BottomItem = -1;

    // Column justification and truncation flags of SetTabFieldProperties.
    enum Justification : short { Left = 0, Center = 0x100, Right = 0x200 };
    enum Truncation : short { NoTruncate = 0, EndTruncate = 0x1000, MiddleTruncate = 0x2000 };

    // Row font style: 16 is drawn bold.
    static constexpr short BoldStyle = 16;

    void SetTabFieldCount(short count);
    short GetTabFieldCount() const;
    void SetTabFieldProperties(short column, short begin, short end, Justification justification,
                               Truncation truncation, bool hasSeparator = true, bool enabled = true);
    void SetTabFieldBeginEndPosition(short column, short begin, short end);
    short GetTabFieldBeginPosition(short column) const;
    short GetTabFieldEndPosition(short column) const;
    short GetTabFieldWidth(short column) const;

    void SetHeaderItemCount(short count);
    short GetHeaderItemCount() const;
    void SetHeaderItemText(short column, const GS::UniString& text);
    GS::UniString GetHeaderItemText(short column) const;

    // The width and height of one row in pixels.
    short GetItemWidth() const;
    short GetItemHeight() const;
    void SetItemHeight(short height);

    void AppendItem();
    // The new row becomes row `row` (-1: the bottom).
    void InsertItem(short row);
    void DeleteItem(short row);
    short GetItemCount() const;

    void SetTabItemText(short row, short column, const GS::UniString& text);
    GS::UniString GetTabItemText(short row, short column) const;
    void SetTabItemIcon(short row, short column, const Icon& icon);
    Icon GetTabItemIcon(short row, short column) const;
    void SetItemFontStyle(short row, short style);
    short GetItemFontStyle(short row) const;

    // The first selected row at or after `from`; 0 when none.
    short GetSelectedItem(short from = 1) const;
    short GetSelectedCount() const;
    void SelectItem(short row);
    void DeselectItem(short row);

    // Shows `item` over column `column` of the selected row (hidden while no row is selected); the
    // assignment stays until replaced.
    void SetOnTabItem(short column, const Item& item);
    void RemoveOnTabItem(short column);

    // ListBoxMouseMoved comes only after this.
    void EnableMouseMoveEvent();

    void DisableDraw();
    void EnableDraw();

protected:
    ListBox(const Panel& panel, short itemId, ItemTypes accepted, const char* className);
};

class SingleSelListBox : public ListBox {
public:
    SingleSelListBox(const Panel& panel, short itemId);
};

} // namespace DG
