// DG item handles. Calls on an item of a destroyed tab page do nothing and read empty values.
#include "host/src/HostState.hpp"
#include "host/src/dialogs/ItemAccess.hpp"
#include "host/src/dialogs/Text.hpp"

#include <algorithm>
#include <cmath>

namespace Host {
namespace Dialogs {

// Handles store just a panel id and an item id, and the record is looked up again on each call. A
// nullptr therefore covers an unknown panel, a destroyed one and a missing item, and callers must
// test for it.
ItemRecord* LiveItem(const DG::ItemBase& item) {
    PanelRecord* panel = CurrentWorld().FindPanel(item.GetPanelId());
    if (panel == nullptr || panel->destroyed)
        return nullptr;
    return panel->FindItem(item.GetId());
}

PanelRecord* LivePanel(const DG::ItemBase& item) {
    PanelRecord* panel = CurrentWorld().FindPanel(item.GetPanelId());
    return panel == nullptr || panel->destroyed ? nullptr : panel;
}

void Misuse(const DG::ItemBase& item, const std::string& what) {
    RecordMisuse("item " + CurrentWorld().Name(item.GetPanelId(), item.GetId()) + ": " + what);
}

} // namespace Dialogs
} // namespace Host

using namespace Host::Dialogs;

namespace DG {
namespace {

// Keeps at most one radio button checked per group on a panel. The loop clears the whole group,
// this item included, so the assignment at the end has to come after it. With items 3 and 4 in one
// group and 3 checked, checking 4 clears both and then sets 4. Unchecking touches no other item,
// so a group may end up with none checked.
void SetChecked(const ItemBase& handle, ItemRecord& item, bool checked) {
    if (checked && item.type == ItemType::PushRadio)
        if (PanelRecord* panel = LivePanel(handle))
            for (ItemRecord& other : panel->items)
                if (other.type == ItemType::PushRadio && other.group == item.group)
                    other.checked = false;
    item.checked = checked;
}

} // namespace

// Checks at construction that the panel exists and is not destroyed, that the item exists and that
// its type fits. Each failure goes to World::Fail, which must not return, since the next step uses
// the pointer just tested. Later calls are more lenient: they look the item up again and tolerate
// a panel destroyed meanwhile.
ItemBase::ItemBase(const Panel& panel, short itemId, ItemTypes accepted, const char* className)
    : panelId_(panel.GetId()), itemId_(itemId) {
    World& world = CurrentWorld();
    PanelRecord* record = world.FindPanel(panelId_);
    std::string what = std::string("DG::") + className + " for item " + std::to_string(itemId);
    if (record == nullptr)
        world.Fail(what + ": the panel does not exist");
    // Messages name the resource id rather than the runtime panel id, and the text can be built
    // only once the record is known to exist.
    std::string where =
        (record->tabPage ? " of tab page " : " of dialog ") + std::to_string(record->resourceId);
    if (record->destroyed)
        world.Fail(what + where + ": the panel was destroyed");
    ItemRecord* item = record->FindItem(itemId);
    if (item == nullptr)
        world.Fail(what + where + ": the resource has no such item");
    // The accepted types form a bit set, so one handle class can allow several: CheckItem passes
    // the bits of CheckBox and PushRadio, and an item of either type gets through.
    if ((accepted & TypeBit(item->type)) == 0)
        world.Fail(what + where + ": the item is a " + TypeName(item->type));
}

// Removes the attachments made through this handle, because each holds a raw pointer to it that
// ForEachObserver passes to observers. The lookup skips the destroyed test on purpose of reach:
// entries in a destroyed panel's record are removed as well. Attachments made through other
// handles to the same item stay. The current World must still be reachable when a handle is
// destroyed.
ItemBase::~ItemBase() {
    if (PanelRecord* panel = CurrentWorld().FindPanel(panelId_))
        if (ItemRecord* item = panel->FindItem(itemId_))
            item->observers.erase(std::remove_if(item->observers.begin(), item->observers.end(),
                                                 [&](const ItemAttachment& a) { return a.handle == this; }),
                                  item->observers.end());
}

// Unlike LivePanel this does not test the destroyed flag, so the handle of a destroyed panel is
// returned for as long as its record holds one. The record keeps ownership; callers must not
// delete the pointer.
Panel* ItemBase::GetPanel() const {
    PanelRecord* panel = CurrentWorld().FindPanel(panelId_);
    return panel == nullptr ? nullptr : panel->handle.get();
}

Item::Item(const Panel& panel, short itemId) : ItemBase(panel, itemId, AnyItemType, "Item") {}
Item::Item(const Panel& panel, short itemId, ItemTypes accepted, const char* className)
    : ItemBase(panel, itemId, accepted, className) {}

// An attachment is the pair of observer and handle. The same observer may be attached through two
// handles to one item and is then called once for each; repeating a pair is recorded as misuse and
// adds nothing. New entries go to the end, which sets the order of notification.
void Item::Attach(ItemObserver& observer) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    for (const ItemAttachment& a : item->observers)
        if (a.observer == &observer && a.handle == this) {
            Misuse(*this, "Attach of an observer that is attached already");
            return;
        }
    item->observers.push_back({&observer, this});
}

// Must be called on the handle that did the attaching: the search compares both observer and
// handle, so another handle to the same item finds no match and the call is recorded as misuse.
void Item::Detach(ItemObserver& observer) {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return;
    auto it = std::find_if(item->observers.begin(), item->observers.end(), [&](const ItemAttachment& a) {
        return a.observer == &observer && a.handle == this;
    });
    if (it == item->observers.end()) {
        Misuse(*this, "Detach of an observer that is not attached");
        return;
    }
    item->observers.erase(it);
}

void Item::Show() {
    SetVisibility(true);
}

void Item::Hide() {
    SetVisibility(false);
}

void Item::SetVisibility(bool visible) {
    if (ItemRecord* item = LiveItem(*this)) {
        // A user item draws its own content, so it needs an update when it goes from hidden to
        // visible. The old state has to be read before it is overwritten below; showing an item
        // that is already visible requests nothing.
        if (visible && !item->visible && item->type == ItemType::UserItem)
            item->updatePending = true;
        item->visible = visible;
    }
}

bool Item::IsVisible() const {
    ItemRecord* item = LiveItem(*this);
    return item != nullptr && item->visible;
}

void Item::Enable() {
    SetStatus(true);
}

void Item::Disable() {
    SetStatus(false);
}

void Item::SetStatus(bool enabled) {
    if (ItemRecord* item = LiveItem(*this))
        item->enabled = enabled;
}

bool Item::IsEnabled() const {
    ItemRecord* item = LiveItem(*this);
    return item != nullptr && item->enabled;
}

// The arguments are offsets, not a target: an item at (10, 20) moved by (5, -5) ends at (15, 15).
void Item::Move(short dx, short dy) {
    if (ItemRecord* item = LiveItem(*this)) {
        item->x = short(item->x + dx);
        item->y = short(item->y + dy);
    }
}

void Item::SetPosition(short x, short y) {
    if (ItemRecord* item = LiveItem(*this)) {
        item->x = x;
        item->y = y;
    }
}

Point Item::GetPosition() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? Point() : Point(item->x, item->y);
}

void Item::SetSize(short width, short height) {
    if (ItemRecord* item = LiveItem(*this)) {
        // Negative sizes become 0, so a width of -3 is stored as 0. The explicit template argument
        // is needed because short and the int literal would not deduce one common type.
        item->width = std::max<short>(width, 0);
        item->height = std::max<short>(height, 0);
        if (item->type == ItemType::UserItem)
            item->updatePending = true;
    }
}

// Goes through SetSize with the current height, so the clamp to 0 and the update of user items
// apply here too.
void Item::SetWidth(short width) {
    SetSize(width, GetHeight());
}

void Item::SetHeight(short height) {
    SetSize(GetWidth(), height);
}

short Item::GetWidth() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->width;
}

short Item::GetHeight() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->height;
}

// The counter rises for every item type, but only a user item is marked for an update.
void Item::Redraw() {
    if (ItemRecord* item = LiveItem(*this)) {
        ++item->redraws;
        if (item->type == ItemType::UserItem)
            item->updatePending = true;
    }
}

// The World holds one focus as a pair of ids, the same fields that DGSetFocus writes, so this
// takes the focus from whichever item had it.
void Item::SetFocus() {
    if (LiveItem(*this) != nullptr) {
        CurrentWorld().focusPanel = GetPanelId();
        CurrentWorld().focusItem = GetId();
    }
}

// Reading counts as a value read, and this can happen in a const method because the counter sits
// in the World's record, not in the handle.
GS::UniString ItemTextProperty::GetText() const {
    ItemRecord* item = LiveItem(item_);
    if (item == nullptr)
        return GS::UniString();
    ++item->valueReads;
    return GS::UniString(item->text);
}

// Replaces the text in the shared record, so other handles to the same item read the new text at
// once.
void ItemTextProperty::SetText(const GS::UniString& text) {
    if (ItemRecord* item = LiveItem(item_))
        item->text = text.Units();
}

// The cast picks the constructor that takes an item. A plain *this would also match the copy
// constructor of ItemTextProperty, since a Button is one itself. The other classes with text use
// the same cast.
Button::Button(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::Button), "Button"),
      ItemTextProperty(static_cast<const Item&>(*this)) {}

IconItem::IconItem(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::IconItem), "IconItem") {}

void IconItem::SetIcon(const Icon& icon) {
    if (ItemRecord* item = LiveItem(*this))
        item->icon = icon;
}

Icon IconItem::GetIcon() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? Icon() : item->icon;
}

StaticText::StaticText(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::LeftText), "LeftText"),
      ItemTextProperty(static_cast<const Item&>(*this)) {}

GroupBox::GroupBox(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::GroupBox), "GroupBox"),
      ItemTextProperty(static_cast<const Item&>(*this)) {}

Separator::Separator(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::Separator), "Separator") {}

TextEdit::TextEdit(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::TextEdit), "TextEdit"),
      ItemTextProperty(static_cast<const Item&>(*this)) {}

RealEdit::RealEdit(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::RealEdit), "RealEdit") {}

// The 0 returned for a destroyed panel looks the same as a stored 0, and only a read that reaches
// a record is counted.
double RealEdit::GetValue() const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return 0;
    ++item->valueReads;
    return item->value;
}

namespace {

// A host's number edit holds finite numbers only.
bool RefusedNumber(const Item& edit, const char* call, double value) {
    // True means that the caller must return without storing anything. NaN has to be caught here
    // because it compares false with every bound, so ordinary range comparisons cannot be relied
    // on to stop it.
    if (std::isfinite(value))
        return false;
    Misuse(edit, std::string(call) + " of " + Number(value) + ", which is not a finite number");
    return true;
}

} // namespace

// The number is tested before the item is looked up, so a non-finite value is recorded as misuse
// even if the panel is already destroyed.
void RealEdit::SetValue(double value) {
    if (RefusedNumber(*this, "RealEdit::SetValue", value))
        return;
    // The record fits the value to its range, so a following GetValue may return something other
    // than the number passed in.
    if (ItemRecord* item = LiveItem(*this))
        item->value = item->Clamp(value);
}

double RealEdit::GetMin() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->min;
}

double RealEdit::GetMax() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->max;
}

void RealEdit::SetMin(double min) {
    if (RefusedNumber(*this, "RealEdit::SetMin", min))
        return;
    // Uses the record's own SetMin instead of writing the field, which leaves the handling of a
    // changed range in one place for all numeric items.
    if (ItemRecord* item = LiveItem(*this))
        item->SetMin(min);
}

void RealEdit::SetMax(double max) {
    if (RefusedNumber(*this, "RealEdit::SetMax", max))
        return;
    if (ItemRecord* item = LiveItem(*this))
        item->SetMax(max);
}

PosIntEdit::PosIntEdit(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::PosIntEdit), "PosIntEdit") {}

UInt32 PosIntEdit::GetValue() const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return 0;
    ++item->valueReads;
    // Values are kept as double for all numeric items, and the cast drops any fraction: 7.9 would
    // read as 7.
    return UInt32(item->value);
}

// No test for finite numbers is needed, since an unsigned integer is always finite, and a double
// holds every UInt32 exactly.
void PosIntEdit::SetValue(UInt32 value) {
    if (ItemRecord* item = LiveItem(*this))
        item->value = item->Clamp(double(value));
}

UInt32 PosIntEdit::GetMin() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : UInt32(item->min);
}

UInt32 PosIntEdit::GetMax() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : UInt32(item->max);
}

void PosIntEdit::SetMin(UInt32 min) {
    if (ItemRecord* item = LiveItem(*this))
        item->SetMin(min);
}

void PosIntEdit::SetMax(UInt32 max) {
    if (ItemRecord* item = LiveItem(*this))
        item->SetMax(max);
}

// Accepts both kinds of checkable item, while CheckBox and RadioItem pass a single type bit to the
// constructor below and so narrow the choice.
CheckItem::CheckItem(const Panel& panel, short itemId)
    : CheckItem(panel, itemId, TypeBit(ItemType::CheckBox) | TypeBit(ItemType::PushRadio), "CheckItem") {}
CheckItem::CheckItem(const Panel& panel, short itemId, ItemTypes accepted, const char* className)
    : Item(panel, itemId, accepted, className), ItemTextProperty(static_cast<const Item&>(*this)) {}

void CheckItem::Check() {
    SetState(true);
}

void CheckItem::Uncheck() {
    SetState(false);
}

// Check and Uncheck end here too, so the clearing of a radio group in SetChecked applies whichever
// of the three is called.
void CheckItem::SetState(bool checked) {
    if (ItemRecord* item = LiveItem(*this))
        SetChecked(*this, *item, checked);
}

// Each successful call raises the item's read counter, as DGGetCheckedRadio does for a whole
// group.
bool CheckItem::IsChecked() const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return false;
    ++item->valueReads;
    return item->checked;
}

CheckBox::CheckBox(const Panel& panel, short itemId)
    : CheckItem(panel, itemId, TypeBit(ItemType::CheckBox), "CheckBox") {}

RadioItem::RadioItem(const Panel& panel, short itemId)
    : CheckItem(panel, itemId, TypeBit(ItemType::PushRadio), "RadioItem") {}
RadioItem::RadioItem(const Panel& panel, short itemId, ItemTypes accepted, const char* className)
    : CheckItem(panel, itemId, accepted, className) {}

short RadioItem::GetGroupId() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : item->group;
}

PushRadio::PushRadio(const Panel& panel, short itemId)
    : RadioItem(panel, itemId, TypeBit(ItemType::PushRadio), "PushRadio") {}

ScrollBar::ScrollBar(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::ScrollBar), "ScrollBar") {}

// Does not count as a value read, unlike the same call on edits and user controls.
Int32 ScrollBar::GetValue() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : Int32(item->value);
}

void ScrollBar::SetValue(Int32 value) {
    if (ItemRecord* item = LiveItem(*this))
        item->value = item->Clamp(value);
}

Int32 ScrollBar::GetMin() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : Int32(item->min);
}

Int32 ScrollBar::GetMax() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : Int32(item->max);
}

void ScrollBar::SetMin(Int32 min) {
    if (ItemRecord* item = LiveItem(*this))
        item->SetMin(min);
}

void ScrollBar::SetMax(Int32 max) {
    if (ItemRecord* item = LiveItem(*this))
        item->SetMax(max);
}

// Stored as given, without fitting it to the minimum and maximum.
void ScrollBar::SetPageSize(Int32 size) {
    if (ItemRecord* item = LiveItem(*this))
        item->pageSize = size;
}

// The accepted types and the name for messages come from the concrete control, such as UC257 or
// UC261, so this class fixes no item type itself.
UserControl::UserControl(const Panel& panel, short itemId, ItemTypes accepted, const char* className)
    : Item(panel, itemId, accepted, className) {}

// Shares the value field with edits and scroll bars; the read is counted, and any fraction is cut
// off by the cast.
Int32 UserControl::GetValue() const {
    ItemRecord* item = LiveItem(*this);
    if (item == nullptr)
        return 0;
    ++item->valueReads;
    return Int32(item->value);
}

void UserControl::SetValue(Int32 value) {
    if (ItemRecord* item = LiveItem(*this))
        item->value = item->Clamp(value);
}

Int32 UserControl::GetMin() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : Int32(item->min);
}

Int32 UserControl::GetMax() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? 0 : Int32(item->max);
}

void UserControl::SetMin(Int32 min) {
    if (ItemRecord* item = LiveItem(*this))
        item->SetMin(min);
}

void UserControl::SetMax(Int32 max) {
    if (ItemRecord* item = LiveItem(*this))
        item->SetMax(max);
}

UserItem::UserItem(const Panel& panel, short itemId)
    : Item(panel, itemId, TypeBit(ItemType::UserItem), "UserItem") {}

// Changes only the stored colour. It does not mark the item for an update as SetSize does, so a
// caller who wants it repainted has to ask for that separately.
void UserItem::SetBackground(const Gfx::Color& color) {
    if (ItemRecord* item = LiveItem(*this))
        item->background = color;
}

Gfx::Color UserItem::GetBackground() const {
    ItemRecord* item = LiveItem(*this);
    return item == nullptr ? Gfx::Color() : item->background;
}

// Both flags are unnamed and have no effect; the overload without arguments does the work.
void UserItem::Redraw(bool, bool) {
    Redraw();
}

// Only counts the request; no tooltip text is fetched or changed here.
void UserItem::UpdateToolTip() {
    if (ItemRecord* item = LiveItem(*this))
        ++item->toolTipUpdates;
}

} // namespace DG
