// Dialog items. An item object is a handle to an item of a panel's resource (several handles may
// name one item); deleting it leaves the item in the panel. A handle made for an item id the
// panel does not have, or for an item of another kind, is refused with a stand-in error.
#pragma once

#include "DGEvent.hpp"
#include "DGImage.hpp"
#include "UniString.hpp"

namespace DG {

class Panel;

// The kinds of items a dialog resource holds (its "type" attribute).
enum class ItemType : short {
    Button,
    LeftText,
    GroupBox,
    Separator,
    IconItem,
    TextEdit,
    RealEdit,
    PosIntEdit,
    CheckBox,
    PushRadio,
    PopUp,
    SingleSelListBox,
    ScrollBar,
    NormalTab,
    UserItem,
    UC257,
    UC261,
};
using ItemTypes = UInt32;
constexpr ItemTypes TypeBit(ItemType type) {
    return ItemTypes(1) << static_cast<short>(type);
}
constexpr ItemTypes AnyItemType = ~ItemTypes(0);

class ItemObserver;

class ItemBase {
public:
    ItemBase(const ItemBase&) = delete;
    ItemBase& operator=(const ItemBase&) = delete;
    virtual ~ItemBase();

    short GetId() const { return itemId_; }
    // The panel the item belongs to.
    Panel* GetPanel() const;
    short GetPanelId() const { return panelId_; }

protected:
    ItemBase(const Panel& panel, short itemId, ItemTypes accepted, const char* className);

private:
    short panelId_;
    short itemId_;
};

class Item : public ItemBase {
public:
    // A handle to any kind of item.
    Item(const Panel& panel, short itemId);

    // Observers receive the item's events in the order they were attached.
    void Attach(ItemObserver& observer);
    void Detach(ItemObserver& observer);

    void Show();
    void Hide();
    void SetVisibility(bool visible);
    bool IsVisible() const;
    void Enable();
    void Disable();
    void SetStatus(bool enabled);
    bool IsEnabled() const;

    void Move(short dx, short dy);
    void SetPosition(short x, short y);
    void SetPosition(const Point& position) { SetPosition(position.x, position.y); }
    Point GetPosition() const;
    short GetX() const { return GetPosition().x; }
    short GetY() const { return GetPosition().y; }
    void SetSize(short width, short height);
    void SetWidth(short width);
    void SetHeight(short height);
    short GetWidth() const;
    short GetHeight() const;

    // Marks the item for drawing; a user item's update comes at the host's next update.
    void Redraw();
    void SetFocus();

protected:
    Item(const Panel& panel, short itemId, ItemTypes accepted, const char* className);
};

// The caption or text of an item.
class ItemTextProperty {
public:
    GS::UniString GetText() const;
    void SetText(const GS::UniString& text);

protected:
    explicit ItemTextProperty(const Item& item) : item_(item) {}
    ~ItemTextProperty() = default;

private:
    const Item& item_;
};

class Button : public Item, public ItemTextProperty {
public:
    Button(const Panel& panel, short itemId);
};

class IconItem : public Item {
public:
    IconItem(const Panel& panel, short itemId);
    void SetIcon(const Icon& icon);
    Icon GetIcon() const;
};

class StaticText : public Item, public ItemTextProperty {
public:
    StaticText(const Panel& panel, short itemId);
};

class LeftText : public StaticText {
public:
    using StaticText::StaticText;
};

class GroupBox : public Item, public ItemTextProperty {
public:
    GroupBox(const Panel& panel, short itemId);
};

class Separator : public Item {
public:
    Separator(const Panel& panel, short itemId);
};

class TextEdit : public Item, public ItemTextProperty {
public:
    TextEdit(const Panel& panel, short itemId);
};

// A number edit keeps its value within its minimum and maximum.
class RealEdit : public Item {
public:
    RealEdit(const Panel& panel, short itemId);
    double GetValue() const;
    void SetValue(double value);
    double GetMin() const;
    double GetMax() const;
    void SetMin(double min);
    void SetMax(double max);
};

class PosIntEdit : public Item {
public:
    PosIntEdit(const Panel& panel, short itemId);
    UInt32 GetValue() const;
    void SetValue(UInt32 value);
    UInt32 GetMin() const;
    UInt32 GetMax() const;
    void SetMin(UInt32 min);
    void SetMax(UInt32 max);
};

class CheckItem : public Item, public ItemTextProperty {
public:
    CheckItem(const Panel& panel, short itemId);
    void Check();
    void Uncheck();
    void SetState(bool checked);
    bool IsChecked() const;

protected:
    CheckItem(const Panel& panel, short itemId, ItemTypes accepted, const char* className);
};

class CheckBox : public CheckItem {
public:
    CheckBox(const Panel& panel, short itemId);
};

// Checking a radio item unchecks the others of its group on the panel.
class RadioItem : public CheckItem {
public:
    RadioItem(const Panel& panel, short itemId);
    short GetGroupId() const;

protected:
    RadioItem(const Panel& panel, short itemId, ItemTypes accepted, const char* className);
};

class PushRadio : public RadioItem {
public:
    PushRadio(const Panel& panel, short itemId);
};

// A pop-up menu; positions count from 1, -1 is the last item. A pop-up with items always has a
// selection: the first item appended to an empty pop-up is selected, and deleting the selected
// item selects the one now at its place, else the last.
class PopUp : public Item {
public:
    static constexpr short AllItems = 0;
    static constexpr short BottomItem = -1;

    PopUp(const Panel& panel, short itemId);

    void AppendItem();
    void InsertItem(short position);
    void AppendSeparator();
    void DeleteItem(short position);
    short GetItemCount() const;

    void SetItemText(short position, const GS::UniString& text);
    GS::UniString GetItemText(short position) const;
    void SetItemIcon(short position, const Icon& icon);
    Icon GetItemIcon(short position) const;
    void SetItemStatus(short position, bool enabled);
    void EnableItem(short position) { SetItemStatus(position, true); }
    void DisableItem(short position) { SetItemStatus(position, false); }
    bool IsItemEnabled(short position) const;

    void SelectItem(short position);
    // 0 when the pop-up is empty.
    short GetSelectedItem() const;

    void DisableDraw();
    void EnableDraw();
};

class ScrollBar : public Item {
public:
    ScrollBar(const Panel& panel, short itemId);
    Int32 GetValue() const;
    void SetValue(Int32 value);
    Int32 GetMin() const;
    Int32 GetMax() const;
    void SetMin(Int32 min);
    void SetMax(Int32 max);
    void SetPageSize(Int32 size);
};

// Tabs count from 1. A tab page shows while its tab is selected.
class TabControl : public Item {
public:
    TabControl(const Panel& panel, short itemId);

    short GetItemCount() const;
    void AppendItem();
    // Removes the tab; a page on it is no longer shown and later tabs move up by one.
    void DeleteItem(short tab);
    void SetItemText(short tab, const GS::UniString& text);
    GS::UniString GetItemText(short tab) const;
    void SelectItem(short tab);
    short GetSelectedItem() const;
    void EnableItem(short tab);
    void DisableItem(short tab);
    bool IsItemEnabled(short tab) const;

protected:
    TabControl(const Panel& panel, short itemId, ItemTypes accepted, const char* className);
};

class NormalTab : public TabControl {
public:
    NormalTab(const Panel& panel, short itemId);
};

// An attribute picker of the host's user-control library (UC).
class UserControl : public Item {
public:
    Int32 GetValue() const;
    void SetValue(Int32 value);
    Int32 GetMin() const;
    Int32 GetMax() const;
    void SetMin(Int32 min);
    void SetMax(Int32 max);

protected:
    UserControl(const Panel& panel, short itemId, ItemTypes accepted, const char* className);
};

// Observers. The base methods do what the host does by default (nothing visible); each call of a
// base method is written to the host's journal, e.g. "base SpecClicked 32700/3" (panel resource
// id / item id), so tests can see a hook run before it. An observer detaches itself from every
// item when it is destroyed.
class ItemObserver {
public:
    ItemObserver() = default;
    ItemObserver(const ItemObserver&) = delete;
    ItemObserver& operator=(const ItemObserver&) = delete;
    virtual ~ItemObserver();

    virtual void ItemChanged(const ItemChangeEvent& ev);
    virtual void ItemMouseMoved(const ItemMouseMoveEvent& ev);
    virtual void ItemToolTipRequested(const ItemHelpEvent& ev, GS::UniString* toolTipText);
    virtual void ItemWheelTrackEntered(const ItemWheelEvent& ev, bool* processed);
    virtual void ItemWheelTracked(const ItemWheelTrackEvent& ev, bool* processed);
    virtual void ItemWheelTrackExited(const ItemWheelEvent& ev, bool* processed);
    virtual void SpecChanged(const ItemChangeEvent& ev);
    virtual void SpecClicked(const ItemClickEvent& ev);
};

class ScrollBarObserver : public ItemObserver {
public:
    virtual void ScrollBarChanged(const ScrollBarChangeEvent& ev);
};

class ListBoxObserver : public ItemObserver {
public:
    virtual void ListBoxSelectionChanged(const ListBoxSelectionEvent& ev);
    virtual void ListBoxClicked(const ListBoxClickEvent& ev);
    virtual void ListBoxItemDragged(const ListBoxDragEvent& ev);
    // `area` starts at 0; an observer may write the area under the pointer.
    virtual void ListBoxMouseMoved(const ListBoxMouseMoveEvent& ev, short* area);
};

class UserItemObserver : public ItemObserver {
public:
    virtual void UserItemClicked(const UserItemClickEvent& ev);
    // `processed` starts false.
    virtual void UserItemMouseMoved(const UserItemMouseMoveEvent& ev, bool* processed);
    virtual void UserItemUpdate(const UserItemUpdateEvent& ev);
};

} // namespace DG
