// The record of the common file dialog, filled to open or save a file of one extension. The desktop has no such
// dialog: the calls that would show it throw.
#pragma once

#include <cstdint>
#include <string>

namespace app::ToolkitUtils {

class CWindowsView {
public:
    /// The dialog's published fields in their published order; texts stand for its text pointers.
    struct OpenFileName {
        uint32_t lStructSize = 0;
        uintptr_t hwndOwner = 0;
        uintptr_t hInstance = 0;
        std::string lpstrFilter;
        std::string lpstrCustomFilter;
        uint32_t nMaxCustFilter = 0;
        uint32_t nFilterIndex = 0;
        std::string lpstrFile;
        uint32_t nMaxFile = 0;
        std::string lpstrFileTitle;
        uint32_t nMaxFileTitle = 0;
        std::string lpstrInitialDir;
        std::string lpstrTitle;
        uint32_t Flags = 0;
        uint16_t nFileOffset = 0;
        uint16_t nFileExtension = 0;
        std::string lpstrDefExt;
        intptr_t lCustData = 0;
        uintptr_t lpfnHook = 0;
        std::string lpTemplateName;
        uintptr_t pvReserved = 0;
        uint32_t dwReserved = 0;
        uint32_t FlagsEx = 0;
    };

    /// Explorer style, the file and its path must exist, several files may be chosen, the working folder is kept.
    static constexpr uint32_t dialogFlags = 0x80000 | 0x1000 | 0x800 | 0x200 | 0x8;

    /// `type` is the extension without its point.
    static OpenFileName Init2(const std::string& type, const std::string& title);
    static OpenFileName Init();

    /// These four throw `std::runtime_error`.
    static std::string OpenPath(const std::string& type);
    static std::string SavePath(const std::string& type);
    static bool GetOpenFileName(OpenFileName& record);
    static bool GetSaveFileName(OpenFileName& record);
};

} // namespace app::ToolkitUtils
