#include "app/toolkit/config/CWindowsView.h"

#include "base/Paths.h"

#include <stdexcept>

namespace app::ToolkitUtils {

namespace {

/// The room that the dialog is given for the chosen path and for its file name.
constexpr uint32_t pathRoom = 256, titleRoom = 64;

CWindowsView::OpenFileName filled(std::string filter, const std::string& title, std::string defaultExtension) {
    CWindowsView::OpenFileName record;
    record.lStructSize = sizeof(CWindowsView::OpenFileName);
    record.lpstrFilter = std::move(filter);
    record.lpstrFile = std::string(pathRoom, '\0');
    record.nMaxFile = pathRoom;
    record.lpstrFileTitle = std::string(titleRoom, '\0');
    record.nMaxFileTitle = titleRoom;
    record.lpstrInitialDir = base::dataFolder().string();
    record.lpstrTitle = title;
    record.lpstrDefExt = std::move(defaultExtension);
    record.Flags = CWindowsView::dialogFlags;
    return record;
}

[[noreturn]] void noDialog(const char* function) {
    throw std::runtime_error(std::string("This platform has no file dialog for ") + function);
}

} // namespace

CWindowsView::OpenFileName CWindowsView::Init2(const std::string& type, const std::string& title) {
    return filled(type + "文件(*." + type + ")|*." + type, title, type);
}

CWindowsView::OpenFileName CWindowsView::Init() {
    return filled("esld文件(*.esld)|*.esld", "请选择保存位置", ".esld");
}

std::string CWindowsView::OpenPath(const std::string& type) {
    OpenFileName record = Init2(type, "打开文件");
    GetOpenFileName(record);
    return record.lpstrFile;
}

std::string CWindowsView::SavePath(const std::string& type) {
    OpenFileName record = Init2(type, "保存文件");
    GetSaveFileName(record);
    return record.lpstrFile;
}

bool CWindowsView::GetOpenFileName(OpenFileName&) {
    noDialog("GetOpenFileName");
}

bool CWindowsView::GetSaveFileName(OpenFileName&) {
    noDialog("GetSaveFileName");
}

} // namespace app::ToolkitUtils
