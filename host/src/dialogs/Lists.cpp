// Pop-ups, tab controls and list boxes.
#include "host/src/dialogs/ItemAccess.hpp"

#include <algorithm>

using namespace Host::Dialogs;

namespace Host {
namespace Dialogs {
namespace {

// Room the header takes above row 1; PlaceOnTabItems adds it when the list has at least one header
// item.
constexpr short HeaderHeight = 20;

// A list without columns still counts as having one, so its rows have a cell that column 1 can
// address: 0 fields give 1, 3 fields give 3.
short ColumnCount(const ItemRecord& list) {
    return short(std::max<size_t>(list.fields.size(), 1));
}

// Brings existing rows to the current column count. Cells past the new count are dropped, so going
// from 3 columns to 2 and back loses what column 3 held.
void SizeCells(ItemRecord& list) {
    for (Row& row : list.rows)
        row.cells.resize(size_t(ColumnCount(list)));
}

// Rows are numbered from 1, so row 1 is rows[0]. A null list or a row out of range gives nullptr.
// BottomItem is not resolved here, and the pointer holds only until rows are inserted or erased.
Row* RowAt(ItemRecord* list, short row) {
    if (list == nullptr || row < 1 || size_t(row) > list->rows.size())
        return nullptr;
    return &list->rows[size_t(row - 1)];
}

// The column limit comes from the row's own cells, not the list's fields, which is why column 1
// works in a list without columns.
Cell* CellAt(ItemRecord* list, short row, short column) {
    Row* r = RowAt(list, row);
    if (r == nullptr || column < 1 || size_t(column) > r->cells.size())
        return nullptr;
    return &r->cells[size_t(column - 1)];
}

} // namespace

// Lays each on-tab editor over its column's cell in the selected row, or hides it when there is no
// such cell. Positions are worked out afresh from the selection, column bounds and header count,
// so this has to run again after those change.
void World::PlaceOnTabItems(PanelRecord& panel, ItemRecord& list) {
    // A list without on-tab editors has nothing to place; no need to look for its selection.
    if (list.onTabItems.empty())
        return;
    short row = list.SelectedRow();
    for (const auto& [column, itemId] : list.onTabItems) {
        ItemRecord* editor = panel.FindItem(itemId);
        if (editor == nullptr)
            continue;
        // Row 0 means nothing is selected. The column test matters after SetTabFieldCount has
        // shrunk the list: the map entry stays, and its editor is hidden until the column exists
        // again.
        if (row == 0 || column < 1 || size_t(column) > list.fields.size()) {
            editor->visible = false;
            continue;
        }
        const TabField& field = list.fields[size_t(column - 1)];
        editor->visible = true;
        // Field bounds count from the list's left edge: a list at x 10 with a field from 40 to 100
        // puts the editor at x 50, 60 wide.
        editor->x = short(list.x + field.begin);
        // With the list at y 50, a header, row 3 and a row height of 18, the editor goes to 50 +
        // 20 + 2 * 18 = 106; without a header, to 86.
        editor->y = short(list.y + (list.headerCount > 0 ? HeaderHeight : 0) + (row - 1) * list.rowHeight);
        editor->width = short(field.end - field.begin);
        editor->height = list.rowHeight;
    }
}

} // namespace Dialogs
} // namespace Host

namespace DG {
namespace {

// Pop-up items and list rows are numbered with a short.
constexpr size_t MaxRows = 32767;

// Position -1 is the last; nullptr when out of range.
PopUpEntry* EntryAt(ItemRecord* item, short position) {
    if (item == nullptr)
        return nullptr;
    // On an empty pop-up this gives 0, which the range check below turns into nullptr.
    if (position == PopUp::BottomItem)
        position = short(item->popUp.size());
    if (position < 1 || size_t(position) > item->popUp.size())
        return nullptr;
    return &item->popUp[size_t(position - 1)];
}

// Passes a changed list to PlaceOnTabItems along with the panel that holds the editors. The list
// must not be null, so callers check LiveItem first.
void Place(const ItemBase& handle, ItemRecord* list) {
    if (PanelRecord* panel = LivePanel(handle))
        CurrentWorld().PlaceOnTabItems(*panel, *list);
}

// A host refuses writes and selections of rows and columns that do not exist; reads of them give
// empty values.
void NoSuchRow(const ItemBase& handle, const ItemRecord& list, const char* call, short row) {
    Misuse(handle, std::string("ListBox::") + call + " of row " + std::to_string(row) + " of " +
                       std::to_string(list.rows.size()));
}

void NoSuchColumn(const ItemBase& handle, const ItemRecord& list, const char* call, short column) {
    Misuse(handle, std::string("ListBox::") + call + " of column " + std::to_string(column) + " of " +
                       std::to_string(list.fields.size()));
}

// Finds the cell a setter writes to and reports a missing row or column under the name in call. It
// returns nullptr then, and also when the handle has no live item, so setters just skip the write.
Cell* WrittenCell(const ListBox& handle, const char* call, short row, short column) {
    ItemRecord* item = LiveItem(handle);
    if (item == nullptr)
        return nullptr;
    if (row == ListBox::BottomItem)
        row = short(item->rows.size());
    // The row is tested on its own first, because CellAt gives nullptr for a bad row and a bad
    // column alike and the report has to tell them apart.
    if (RowAt(item, row) == nullptr) {
        NoSuchRow(handle, *item, call, row);
        return nullptr;
    }
    Cell* cell = CellAt(item, row, column);
    if (cell == nullptr)
        NoSuchColumn(handle, *item, call, column);
    return cell;
}

} // namespace

PopUp::PopUp(const Panel& panel, short itemId) : Item(panel, itemId, TypeBit(ItemType::PopUp), "PopUp") {}

void PopUp::AppendItem() {
    InsertItem(BottomItem);
}

void PopUp::AppendSeparator() {
    AppendItem();
    if (PopUpEntry* entry = EntryAt(LiveItem(*this), BottomItem)) {
        entry->separator = true;
        entry->enabled = false;
    }
}

// Adds a default entry at position, from 1 to count + 1, and moves the entries from there on down
// by one. The selection stays on the entry it was on.
void PopUp::InsertItem(short position) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    // Tested before the count is narrowed to short: at most 32766 entries get past here, so count
    // + 1 still fits.
    if (item->popUp.size() >= MaxRows) {
        Misuse(*this, "PopUp::InsertItem into a pop-up of " + std::to_string(item->popUp.size()) +
                          " items, the most it holds");
        return;
    }
    short count = short(item->popUp.size());
    if (position == BottomItem)
        position = short(count + 1);
    if (position < 1 || position > count + 1) {
        Misuse(*this, "PopUp::InsertItem at " + std::to_string(position) + " of " + std::to_string(count));
        return;
    }
    item->popUp.insert(item->popUp.begin() + (position - 1), PopUpEntry());
    // The first entry becomes the selected one. After that, an insertion at or before the selected
    // entry moves its number along: with 2 selected, inserting at 1 gives 3, while inserting at 3
    // leaves 2.
    if (count == 0)
        item->selected = 1;
    else if (item->selected >= position)
        ++item->selected;
}

void PopUp::DeleteItem(short position) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    // AllItems is a marker, not a position, so it is handled before the range check. With no
    // entries left, selected becomes 0.
    if (position == AllItems) {
        item->popUp.clear();
        item->selected = 0;
        return;
    }
    if (position == BottomItem)
        position = short(item->popUp.size());
    if (position < 1 || size_t(position) > item->popUp.size()) {
        Misuse(*this, "PopUp::DeleteItem of " + std::to_string(position) + " of " +
                          std::to_string(item->popUp.size()));
        return;
    }
    item->popUp.erase(item->popUp.begin() + (position - 1));
    short count = short(item->popUp.size());
    // With 3 entries and 3 selected, deleting 3 selects min(3, 2) = 2; deleting 1 instead also
    // gives 2, which is the same entry as before. Deleting the sole entry gives min(1, 0) = 0, no
    // selection.
    if (item->selected == position)
        item->selected = std::min(position, count);
    else if (item->selected > position)
        --item->selected;
}

short PopUp::GetItemCount() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : short(item->popUp.size());
}

// EntryAt gives nullptr both for a handle without an item and for a missing position. The second
// LiveItem call separates the two, so the report here is just about the position. SetItemIcon and
// SetItemStatus do the same.
void PopUp::SetItemText(short position, const GS::UniString& text) {
    if (PopUpEntry* entry = EntryAt(LiveItem(*this), position))
        entry->text = text.Units();
    else if (LiveItem(*this) != nullptr)
        Misuse(*this, "PopUp::SetItemText of item " + std::to_string(position) + ", which does not exist");
}

// A missing position gives an empty string without the report that SetItemText makes.
GS::UniString PopUp::GetItemText(short position) const {
    PopUpEntry* entry = EntryAt(LiveItem(*this), position);
    return entry == nullptr ? GS::UniString() : GS::UniString(entry->text);
}

void PopUp::SetItemIcon(short position, const Icon& icon) {
    if (PopUpEntry* entry = EntryAt(LiveItem(*this), position))
        entry->icon = icon;
    else if (LiveItem(*this) != nullptr)
        Misuse(*this, "PopUp::SetItemIcon of item " + std::to_string(position) + ", which does not exist");
}

Icon PopUp::GetItemIcon(short position) const {
    PopUpEntry* entry = EntryAt(LiveItem(*this), position);
    return entry == nullptr ? Icon() : entry->icon;
}

void PopUp::SetItemStatus(short position, bool enabled) {
    if (PopUpEntry* entry = EntryAt(LiveItem(*this), position))
        entry->enabled = enabled;
    else if (LiveItem(*this) != nullptr)
        Misuse(*this, "PopUp::SetItemStatus of item " + std::to_string(position) + ", which does not exist");
}

bool PopUp::IsItemEnabled(short position) const {
    PopUpEntry* entry = EntryAt(LiveItem(*this), position);
    return entry != nullptr && entry->enabled;
}

// A refused position leaves the earlier selection in place. BottomItem on an empty pop-up becomes
// 0 and is refused too.
void PopUp::SelectItem(short position) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (position == BottomItem)
        position = short(item->popUp.size());
    if (position < 1 || size_t(position) > item->popUp.size()) {
        Misuse(*this, "PopUp::SelectItem of " + std::to_string(position) + " of " +
                          std::to_string(item->popUp.size()));
        return;
    }
    item->selected = position;
}

short PopUp::GetSelectedItem() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->selected;
}

// A count rather than a flag, so pairs can nest: after two DisableDraw calls, the first EnableDraw
// leaves the count at 1.
void PopUp::DisableDraw() {
    if (ItemRecord* item = LiveItem(*this))
        ++item->drawSuspended;
}

void PopUp::EnableDraw() {
    if (ItemRecord* item = LiveItem(*this)) {
        // An unmatched call leaves the count at 0, so the next DisableDraw still brings it to 1.
        if (item->drawSuspended == 0)
            Misuse(*this, "PopUp::EnableDraw without DisableDraw");
        else
            --item->drawSuspended;
    }
}

TabControl::TabControl(const Panel& panel, short itemId)
    : TabControl(panel, itemId, TypeBit(ItemType::NormalTab), "TabControl") {}
// Lets a derived class pass its own accepted item types and class name; the public constructor
// delegates here with those of a plain tab control.
TabControl::TabControl(const Panel& panel, short itemId, ItemTypes accepted, const char* className)
    : Item(panel, itemId, accepted, className) {}

NormalTab::NormalTab(const Panel& panel, short itemId)
    : TabControl(panel, itemId, TypeBit(ItemType::NormalTab), "NormalTab") {}

short TabControl::GetItemCount() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : short(item->tabs.size());
}

void TabControl::AppendItem() {
    if (ItemRecord* item = LiveItem(*this)) {
        item->tabs.push_back(Tab());
        // The first tab becomes the selected one; later tabs leave the selection alone.
        if (item->selected == 0)
            item->selected = 1;
    }
}

void TabControl::DeleteItem(short tab) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (tab < 1 || size_t(tab) > item->tabs.size()) {
        Misuse(*this, "TabControl::DeleteItem of tab " + std::to_string(tab) + " of " +
                          std::to_string(item->tabs.size()));
        return;
    }
    item->tabs.erase(item->tabs.begin() + (tab - 1));
    short count = short(item->tabs.size());
    // The selection follows its tab: with 4 selected, deleting 2 gives 3. Deleting tab 4 of 4
    // while it is selected picks the new last tab, 3.
    if (item->selected == tab)
        item->selected = std::min(tab, count);
    else if (item->selected > tab)
        --item->selected;
}

void TabControl::SetItemText(short tab, const GS::UniString& text) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (tab < 1 || size_t(tab) > item->tabs.size()) {
        Misuse(*this, "TabControl::SetItemText of tab " + std::to_string(tab) + ", which does not exist");
        return;
    }
    item->tabs[size_t(tab - 1)].text = text.Units();
}

GS::UniString TabControl::GetItemText(short tab) const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr || tab < 1 || size_t(tab) > item->tabs.size())
        return GS::UniString();
    return GS::UniString(item->tabs[size_t(tab - 1)].text);
}

void TabControl::SelectItem(short tab) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    // Range is the one condition checked, so a disabled tab can be selected as well.
    if (tab < 1 || size_t(tab) > item->tabs.size()) {
        Misuse(*this, "TabControl::SelectItem of tab " + std::to_string(tab) + ", which does not exist");
        return;
    }
    item->selected = tab;
}

short TabControl::GetSelectedItem() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->selected;
}

// A tab number out of range is ignored here and in DisableItem, whereas SelectItem and SetItemText
// report it.
void TabControl::EnableItem(short tab) {
    ItemRecord* item = LiveItem(*this);
    if (item != nullptr && tab >= 1 && size_t(tab) <= item->tabs.size())
        item->tabs[size_t(tab - 1)].enabled = true;
}

void TabControl::DisableItem(short tab) {
    ItemRecord* item = LiveItem(*this);
    if (item != nullptr && tab >= 1 && size_t(tab) <= item->tabs.size())
        item->tabs[size_t(tab - 1)].enabled = false;
}

bool TabControl::IsItemEnabled(short tab) const {
    ItemRecord* item = LiveItem(*this);
    // The tests run left to right, so the tab is read after its number is known to be valid. A
    // missing tab counts as disabled.
    return item != nullptr && tab >= 1 && size_t(tab) <= item->tabs.size() &&
           item->tabs[size_t(tab - 1)].enabled;
}

ListBox::ListBox(const Panel& panel, short itemId, ItemTypes accepted, const char* className)
    : Item(panel, itemId, accepted, className) {}

SingleSelListBox::SingleSelListBox(const Panel& panel, short itemId)
    : ListBox(panel, itemId, TypeBit(ItemType::SingleSelListBox), "SingleSelListBox") {}

// Changes the number of columns and keeps fields, headers, the cells of each row and the on-tab
// editors in step. Columns that stay keep their bounds. A negative count is ignored.
void ListBox::SetTabFieldCount(short count) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr || count < 0)
        return;
    size_t before = item->fields.size();
    item->fields.resize(size_t(count));
    // New columns share the width evenly until they are laid out.
    for (size_t i = before; i < item->fields.size(); ++i) {
        // Multiplying before dividing leaves no gaps: width 100 and 3 new columns give 0 to 33, 33
        // to 66 and 66 to 100. Growing from 2 columns to 3 lays out just the third.
        item->fields[i].begin = short(item->width * short(i) / std::max<short>(count, 1));
        item->fields[i].end = short(item->width * short(i + 1) / std::max<short>(count, 1));
    }
    item->headers.resize(size_t(count));
    // Has to follow the resize of fields, from which ColumnCount takes the new number of cells.
    SizeCells(*item);
    Place(*this, item);
}

short ListBox::GetTabFieldCount() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : short(item->fields.size());
}

// Replaces the whole description of the column, while SetTabFieldBeginEndPosition changes just its
// bounds. Both move the on-tab editors along.
void ListBox::SetTabFieldProperties(short column, short begin, short end, Justification justification,
                                    Truncation truncation, bool hasSeparator, bool enabled) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (column < 1 || size_t(column) > item->fields.size()) {
        NoSuchColumn(*this, *item, "SetTabFieldProperties", column);
        return;
    }
    item->fields[size_t(column - 1)] = {begin,        end,    short(justification), short(truncation),
                                        hasSeparator, enabled};
    Place(*this, item);
}

void ListBox::SetTabFieldBeginEndPosition(short column, short begin, short end) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (column < 1 || size_t(column) > item->fields.size()) {
        NoSuchColumn(*this, *item, "SetTabFieldBeginEndPosition", column);
        return;
    }
    item->fields[size_t(column - 1)].begin = begin;
    item->fields[size_t(column - 1)].end = end;
    Place(*this, item);
}

short ListBox::GetTabFieldBeginPosition(short column) const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr || column < 1 || size_t(column) > item->fields.size())
        return 0;
    return item->fields[size_t(column - 1)].begin;
}

short ListBox::GetTabFieldEndPosition(short column) const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr || column < 1 || size_t(column) > item->fields.size())
        return 0;
    return item->fields[size_t(column - 1)].end;
}

// For a missing column both ends are 0, and so is the width.
short ListBox::GetTabFieldWidth(short column) const {
    return short(GetTabFieldEndPosition(column) - GetTabFieldBeginPosition(column));
}

void ListBox::SetHeaderItemCount(short count) {
    if (ItemRecord* item = LiveItem(*this)) {
        item->headerCount = std::max<short>(count, 0);
        // The array can grow here but not shrink, so header texts outlast a lower count: going
        // from 3 to 1 keeps three texts.
        item->headers.resize(std::max(item->headers.size(), size_t(item->headerCount)));
        // Going from no header items to some, or back, shifts the rows by HeaderHeight, and the
        // editors with them.
        Place(*this, item);
    }
}

short ListBox::GetHeaderItemCount() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->headerCount;
}

void ListBox::SetHeaderItemText(short column, const GS::UniString& text) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    // The limit is the size of headers, not headerCount, so a column's text can be set before
    // SetHeaderItemCount is called.
    if (column < 1 || size_t(column) > item->headers.size()) {
        Misuse(*this, "SetHeaderItemText of header item " + std::to_string(column) + " of " +
                          std::to_string(item->headers.size()));
        return;
    }
    item->headers[size_t(column - 1)] = text.Units();
}

GS::UniString ListBox::GetHeaderItemText(short column) const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr || column < 1 || size_t(column) > item->headers.size())
        return GS::UniString();
    return GS::UniString(item->headers[size_t(column - 1)]);
}

short ListBox::GetItemWidth() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->width;
}

// An item is a row here, so this is the height of one row and not of the list, while GetItemWidth
// gives the width of the whole list.
short ListBox::GetItemHeight() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->rowHeight;
}

void ListBox::SetItemHeight(short height) {
    if (ItemRecord* item = LiveItem(*this))
        if (height > 0)
            item->rowHeight = height;
}

void ListBox::AppendItem() {
    InsertItem(BottomItem);
}

// Adds a row of empty cells at row, from 1 to count + 1, or at the end for BottomItem. The
// selected flag lives in the row itself and moves with it, so nothing is renumbered as it is in
// PopUp.
void ListBox::InsertItem(short row) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (item->rows.size() >= MaxRows) {
        Misuse(*this, "ListBox::InsertItem into a list of " + std::to_string(item->rows.size()) +
                          " rows, the most it holds");
        return;
    }
    if (row == BottomItem)
        row = short(item->rows.size() + 1);
    if (row < 1 || size_t(row) > item->rows.size() + 1) {
        Misuse(*this, "ListBox::InsertItem at row " + std::to_string(row) + " of " +
                          std::to_string(item->rows.size()));
        return;
    }
    Row fresh;
    // Sized like the other rows, because CellAt takes its column limit from the row it looks in.
    fresh.cells.resize(size_t(ColumnCount(*item)));
    item->rows.insert(item->rows.begin() + (row - 1), fresh);
    // A row inserted above the selected one pushes it down, and its editors have to follow.
    Place(*this, item);
}

// A deleted row takes its selected flag with it and no neighbour takes over, unlike in PopUp. If
// it was the sole selected row, the on-tab editors end up hidden.
void ListBox::DeleteItem(short row) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (row == AllItems)
        item->rows.clear();
    else if (RowAt(item, row) != nullptr)
        item->rows.erase(item->rows.begin() + (row - 1));
    else
        NoSuchRow(*this, *item, "DeleteItem", row);
    Place(*this, item);
}

short ListBox::GetItemCount() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : short(item->rows.size());
}

void ListBox::SetTabItemText(short row, short column, const GS::UniString& text) {
    if (Cell* cell = WrittenCell(*this, "SetTabItemText", row, column))
        cell->text = text.Units();
}

GS::UniString ListBox::GetTabItemText(short row, short column) const {
    // CellAt accepts a null list, so a handle without an item gives an empty string just as a
    // missing cell does.
    Cell* cell = CellAt(LiveItem(*this), row, column);
    return cell == nullptr ? GS::UniString() : GS::UniString(cell->text);
}

void ListBox::SetTabItemIcon(short row, short column, const Icon& icon) {
    if (Cell* cell = WrittenCell(*this, "SetTabItemIcon", row, column))
        cell->icon = icon;
}

Icon ListBox::GetTabItemIcon(short row, short column) const {
    Cell* cell = CellAt(LiveItem(*this), row, column);
    return cell == nullptr ? Icon() : cell->icon;
}

void ListBox::SetItemFontStyle(short row, short style) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    // BottomItem is resolved here because RowAt does not do it. On an empty list it becomes 0 and
    // is reported with the number the caller passed.
    if (Row* r = RowAt(item, row == BottomItem ? GetItemCount() : row))
        r->fontStyle = style;
    else
        NoSuchRow(*this, *item, "SetItemFontStyle", row);
}

short ListBox::GetItemFontStyle(short row) const {
    Row* r = RowAt(LiveItem(*this), row);
    return r == nullptr ? 0 : r->fontStyle;
}

// Gives the first selected row at or after from, or 0 if there is none. To walk a selection, pass
// the last result plus one: with rows 2 and 5 selected, 0 gives 2, 3 gives 5 and 6 gives 0.
short ListBox::GetSelectedItem(short from) const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return 0;
    for (size_t i = size_t(std::max<short>(from, 1)); i <= item->rows.size(); ++i)
        if (item->rows[i - 1].selected)
            return short(i);
    return 0;
}

short ListBox::GetSelectedCount() const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return 0;
    return short(
        std::count_if(item->rows.begin(), item->rows.end(), [](const Row& r) { return r.selected; }));
}

void ListBox::SelectItem(short row) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    // Looked up before the flags are cleared, so a missing row is reported and the old selection
    // stays.
    Row* r = RowAt(item, row);
    if (r == nullptr) {
        NoSuchRow(*this, *item, "SelectItem", row);
        return;
    }
    for (Row& each : item->rows)
        each.selected = false;
    r->selected = true;
    Place(*this, item);
}

void ListBox::DeselectItem(short row) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    if (row == AllItems)
        for (Row& each : item->rows)
            each.selected = false;
    else if (Row* r = RowAt(item, row))
        r->selected = false;
    else
        NoSuchRow(*this, *item, "DeselectItem", row);
    // With no selected row left, this hides the on-tab editors.
    Place(*this, item);
}

void ListBox::SetOnTabItem(short column, const Item& editor) {
    ItemRecord* item = LiveItem(*this);
    PanelRecord* panel = LivePanel(*this);
    if (item == nullptr || panel == nullptr)
        return;
    // The list stores just the editor's id and looks it up in its own panel, so an id from another
    // panel would find nothing or the wrong item.
    if (editor.GetPanelId() != GetPanelId() || column < 1 || size_t(column) > item->fields.size()) {
        Misuse(*this, "SetOnTabItem of item " + std::to_string(editor.GetId()) + " on column " +
                          std::to_string(column));
        return;
    }
    // A replaced editor is hidden before its id is overwritten. Once out of the map it is no
    // longer touched by PlaceOnTabItems and would stay visible. Setting the same editor again
    // skips this.
    auto it = item->onTabItems.find(column);
    if (it != item->onTabItems.end() && it->second != editor.GetId())
        if (ItemRecord* previous = panel->FindItem(it->second))
            previous->visible = false;
    item->onTabItems[column] = editor.GetId();
    Place(*this, item);
}

// Does nothing for a column without an editor. Otherwise the editor is hidden first, while the map
// entry still gives its id.
void ListBox::RemoveOnTabItem(short column) {
    ItemRecord* item = LiveItem(*this);
    PanelRecord* panel = LivePanel(*this);
    if (item == nullptr || panel == nullptr)
        return;
    auto it = item->onTabItems.find(column);
    if (it == item->onTabItems.end())
        return;
    if (ItemRecord* previous = panel->FindItem(it->second))
        previous->visible = false;
    item->onTabItems.erase(it);
}

void ListBox::EnableMouseMoveEvent() {
    if (ItemRecord* item = LiveItem(*this))
        item->mouseMoveEvents = true;
}

// Nests by counting, as in PopUp.
void ListBox::DisableDraw() {
    if (ItemRecord* item = LiveItem(*this))
        ++item->drawSuspended;
}

void ListBox::EnableDraw() {
    if (ItemRecord* item = LiveItem(*this)) {
        if (item->drawSuspended == 0)
            Misuse(*this, "ListBox::EnableDraw without DisableDraw");
        else
            --item->drawSuspended;
    }
}

} // namespace DG
