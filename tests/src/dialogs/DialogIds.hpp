// The resource numbers of the add-on's dialogs and tab pages, as the tests find them in the
// stand-in.
#pragma once

namespace DialogIds {

constexpr short Manager = 32501;
constexpr short Chooser = 32502;
constexpr short CompositeName = 32504;
constexpr short OwnProduct = 32506;
constexpr short TemplateName = 32507;
constexpr short Settings = 32508;
constexpr short InformationPage = 32600;
constexpr short Editor = 32601;
constexpr short DownloadsPage = 32602;
constexpr short SettingsPage = 32610;

} // namespace DialogIds
