// Writes the record classes of chosen modules as source text of another language:
//   wedata-gen --lang c|cpp|cs|java|js --out FOLDER MODULE...
// C# goes to FOLDER/MODULE/AutoWeData, Java below FOLDER by package, JavaScript to FOLDER/WeData.js. C and C++
// replace FOLDER, and so refuse a folder that holds other files.
#include "app/serialization/codegen/Generators.h"
#include "app/serialization/records/Registrars.h"
#include "app/toolkit/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using namespace app::CoreUtils;
using namespace app::CoreUtils::WeDataCore;

// Errors of the run go to standard error, so that a failed generation shows where it is run.
class ConsoleLog : public ILog {
public:
    bool IsFilterLog() const override { return false; }
    void S_Log(LogType type, const std::string& tag, const std::string&, const LogText& log, const LogText&) override {
        if (type == LogType::Error || type == LogType::Exception)
            fmt::print(stderr, "{}: {}\n", tag, log.value_or(""));
    }
};

int usage(std::string_view problem) {
    fmt::print(stderr, "wedata-gen: {}\nusage: wedata-gen --lang c|cpp|cs|java|js --out FOLDER MODULE...\n", problem);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Log::logObj = std::make_shared<ConsoleLog>();
    std::string language;
    std::string out;
    std::vector<std::string> modules;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--lang" || arg == "--out") && i + 1 < argc)
            (arg == "--lang" ? language : out) = argv[++i];
        else if (arg.starts_with("--"))
            return usage(fmt::format("unknown option {}", arg));
        else
            modules.emplace_back(arg);
    }
    static const std::map<std::string, E_CodeType, std::less<>> languages{{"c", E_CodeType::e05_c},
                                                                          {"cpp", E_CodeType::e06_cpp},
                                                                          {"cs", E_CodeType::e12_cs},
                                                                          {"java", E_CodeType::e13_java},
                                                                          {"js", E_CodeType::e43_js}};
    const auto code = languages.find(language);
    if (code == languages.end())
        return usage("--lang must be c, cpp, cs, java or js");
    if (out.empty())
        return usage("--out needs a folder");
    if (modules.empty())
        return usage("name at least one module");

    app::CC_AutoCodeWeData::S_EnterTypes();
    app::CC_AutoCodeWeData::C_Register_ToolkitUtils::S_RegisterWeDataType();
    std::vector<const Catalogue::TypeModule*> chosen;
    for (const std::string& name : modules) {
        const Catalogue::TypeModule* module = Catalogue::TypeCatalogue::findModule(name);
        if (!module)
            return usage(fmt::format("no module {}", name));
        // A module named twice is written once: registering its types again would only report them as taken.
        if (std::ranges::find(chosen, module) != chosen.end())
            continue;
        chosen.push_back(module);
        C_Assembly::S_SetAssemblySavaPath(std::filesystem::path(module->fileName).stem().string(),
                                          std::filesystem::path(out) / name);
    }
    We_GenerateCodeEditor43_js::outputFile = std::filesystem::path(out) / "WeData.js";
    We_GenerateCodeEditor13_java::outputRoot = out;
    We_GenerateCodeEditor05_c::outputRoot = out;
    We_GenerateCodeEditor06_cpp::outputRoot = out;
    try {
        We_GenerateCode_Editor::S_GenerateCode(code->second, chosen);
    } catch (const std::exception& error) {
        fmt::print(stderr, "wedata-gen: {}\n", error.what());
        return 1;
    }
    return 0;
}
