// The events the dialog library hands to observers. Only the host makes them.
#pragma once

#include "GSTypes.hpp"

#include <memory>

namespace Host {
namespace Dialogs {
class Canvas;
}
} // namespace Host

namespace DG {

class Item;
class Panel;

struct Point {
    short x = 0, y = 0;
    Point() = default;
    Point(short px, short py) : x(px), y(py) {}
    short GetX() const { return x; }
    short GetY() const { return y; }
};

class ItemEvent {
public:
    explicit ItemEvent(Item* source) : source_(source) {}
    virtual ~ItemEvent() = default;
    // The item handle the receiving observer was attached through.
    Item* GetSource() const { return source_; }

private:
    Item* source_;
};

class ItemChangeEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

class ItemClickEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

class ItemMouseMoveEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

class ItemHelpEvent : public ItemEvent {
public:
    ItemHelpEvent(Item* source, short subItem) : ItemEvent(source), subItem_(subItem) {}
    // The list row asked about (from 1); 0 for the item itself.
    short GetSubItem() const { return subItem_; }

private:
    short subItem_;
};

class ItemWheelEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

class ItemWheelTrackEvent : public ItemEvent {
public:
    ItemWheelTrackEvent(Item* source, Int32 x, Int32 y) : ItemEvent(source), x_(x), y_(y) {}
    Int32 GetXTrackValue() const { return x_; }
    Int32 GetYTrackValue() const { return y_; }

private:
    Int32 x_, y_;
};

class ItemUpdateEvent : public ItemEvent {
public:
    ItemUpdateEvent(Item* source, std::shared_ptr<Host::Dialogs::Canvas> canvas)
        : ItemEvent(source), canvas_(std::move(canvas)) {}
    const std::shared_ptr<Host::Dialogs::Canvas>& GetCanvas() const { return canvas_; }

private:
    std::shared_ptr<Host::Dialogs::Canvas> canvas_;
};

class ScrollBarChangeEvent : public ItemChangeEvent {
public:
    ScrollBarChangeEvent(Item* source, Int32 previous) : ItemChangeEvent(source), previous_(previous) {}
    Int32 GetPreviousValue() const { return previous_; }

private:
    Int32 previous_;
};

// Row and pointer of a list-box event; the offset is within the row.
class ListBoxEventProperty {
public:
    ListBoxEventProperty(short listItem, Point offset) : listItem_(listItem), offset_(offset) {}
    virtual ~ListBoxEventProperty() = default;
    short GetListItem() const { return listItem_; }
    Point GetMouseOffset() const { return offset_; }

private:
    short listItem_;
    Point offset_;
};

class ListBoxClickEvent : public ItemClickEvent, public ListBoxEventProperty {
public:
    ListBoxClickEvent(Item* source, short listItem, Point offset)
        : ItemClickEvent(source), ListBoxEventProperty(listItem, offset) {}
};

class ListBoxSelectionEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

class ListBoxDragEvent : public ItemEvent {
public:
    ListBoxDragEvent(Item* source, short previousIndex, short newIndex)
        : ItemEvent(source), previous_(previousIndex), new_(newIndex) {}
    // Rows from 1; the host has already moved the row.
    short GetPreviousIndex() const { return previous_; }
    short GetNewIndex() const { return new_; }

private:
    short previous_, new_;
};

class ListBoxMouseMoveEvent : public ItemMouseMoveEvent, public ListBoxEventProperty {
public:
    ListBoxMouseMoveEvent(Item* source, short listItem, Point offset)
        : ItemMouseMoveEvent(source), ListBoxEventProperty(listItem, offset) {}
};

// The pointer within a user item (origin at its top-left corner).
class UserItemEventProperty {
public:
    explicit UserItemEventProperty(Point offset) : offset_(offset) {}
    virtual ~UserItemEventProperty() = default;
    Point GetMouseOffset() const { return offset_; }

private:
    Point offset_;
};

class UserItemClickEvent : public ItemClickEvent, public UserItemEventProperty {
public:
    UserItemClickEvent(Item* source, Point offset) : ItemClickEvent(source), UserItemEventProperty(offset) {}
};

class UserItemMouseMoveEvent : public ItemMouseMoveEvent, public UserItemEventProperty {
public:
    UserItemMouseMoveEvent(Item* source, Point offset)
        : ItemMouseMoveEvent(source), UserItemEventProperty(offset) {}
};

class UserItemUpdateEvent : public ItemUpdateEvent {
public:
    using ItemUpdateEvent::ItemUpdateEvent;
};

class PanelEvent {
public:
    explicit PanelEvent(Panel* source) : source_(source) {}
    virtual ~PanelEvent() = default;
    Panel* GetSource() const { return source_; }

private:
    Panel* source_;
};

class PanelCloseRequestEvent : public PanelEvent {
public:
    PanelCloseRequestEvent(Panel* source, short response) : PanelEvent(source), response_(response) {}
    // Response 1 accepts (OK), 2 cancels.
    bool IsAccepted() const { return response_ == 1; }
    bool IsCancelled() const { return response_ == 2; }
    short GetResponse() const { return response_; }

private:
    short response_;
};

class PanelIdleEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class PanelOpenEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class PanelResizeEvent : public PanelEvent {
public:
    PanelResizeEvent(Panel* source, short dx, short dy) : PanelEvent(source), dx_(dx), dy_(dy) {}
    short GetHorizontalChange() const { return dx_; }
    short GetVerticalChange() const { return dy_; }

private:
    short dx_, dy_;
};

class PanelHelpEvent : public PanelEvent {
public:
    PanelHelpEvent(Panel* source, Item* item) : PanelEvent(source), item_(item) {}
    // The item under the pointer; nullptr over the panel itself.
    Item* GetItem() const { return item_; }

private:
    Item* item_;
};

} // namespace DG
