/*
 * Runs the record generators for each target language over modules of the type catalogue and
 * judges what they write. Some tests compare the text with golden files, some hand it to javac,
 * gcc, g++, mcs or node together with small support sources from the standins folder, and others
 * look for single lines. The generators take their output places from static settings, so SetUp
 * points them all into one temporary folder and TearDown deletes it. The external tools have to be
 * installed for the compiling tests to pass.
 */
#include "app/serialization/codegen/Generators.h"
#include "base/Files.h"
#include "tests/app/serialization/Fixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace app::CoreUtils::WeDataCore {
namespace {

using namespace testing;
namespace fs = std::filesystem;

const fs::path testDir = SERIALIZATION_TEST_DIR;

class CodegenTest : public Test {
protected:
    // The process id in the name keeps test processes that run side by side apart, and the first
    // remove_all clears what an aborted run may have left. The folder itself is not created here;
    // generators make it when they write, and the last test relies on that.
    void SetUp() override {
        CC_Fixture::registerAll();
        out = fs::temp_directory_path() / fmt::format("wedata-gen-{}", ::getpid());
        fs::remove_all(out);
        for (const char* name : {"CoreUtils", "ToolkitUtils", "AppCommon", "FixtureUtils", "FixtureSupported"})
            C_Assembly::S_SetAssemblySavaPath(name, out / name);
        // These settings outlive a test. Setting them anew each time undoes the roots that the C
        // and C++ tests choose for themselves.
        We_GenerateCodeEditor43_js::outputFile = out / "WeData.js";
        We_GenerateCodeEditor13_java::outputRoot = out / "java";
        We_GenerateCodeEditor05_c::outputRoot = out / "c";
        We_GenerateCodeEditor06_cpp::outputRoot = out / "cpp";
    }
    void TearDown() override { fs::remove_all(out); }

    // The result holds plain pointers to modules owned by the catalogue, in the order of the names
    // given.
    static std::vector<const Catalogue::TypeModule*> modules(std::initializer_list<std::string_view> names) {
        std::vector<const Catalogue::TypeModule*> found;
        for (std::string_view name : names)
            found.push_back(Catalogue::TypeCatalogue::findModule(name));
        return found;
    }
    // FixtureUtils is included here and left out of compiled(), because its EveryCode record has
    // field kinds for which generators log an error.
    static std::vector<const Catalogue::TypeModule*> all() {
        return modules({"CoreUtils", "ToolkitUtils", "AppCommon", "FixtureUtils", "FixtureSupported"});
    }
    /// The three libraries and the fixture of the kinds that every language compiles.
    static std::vector<const Catalogue::TypeModule*> compiled() {
        return modules({"CoreUtils", "ToolkitUtils", "AppCommon", "FixtureSupported"});
    }

    // Runs a compiler quietly; its output is kept for the failure message.
    int run(const std::string& command) {
        // The shell opens this file before the command starts and does not create folders, so
        // something must have been generated into out first. Both output streams land in it, and
        // the next run overwrites it.
        const fs::path log = out / "compiler.log";
        // The value is the raw status of std::system, so only a comparison with 0 is meaningful.
        const int status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
        compilerOutput = base::readFile(log).value_or("");
        return status;
    }

    // Being a member, the capture is in place before SetUp runs and lasts until the test object is
    // destroyed, so errors logged during registration and generation are both caught.
    CC_Fixture::CapturedLog log;
    fs::path out;
    std::string compilerOutput;
};

// A failed ASSERT leaves only this function, so the caller goes on to its next file. The texts are
// compared inside EXPECT_TRUE, which makes a mismatch print the two paths instead of two complete
// files.
void expectSameFile(const fs::path& made, const fs::path& golden) {
    const auto madeText = base::readFile(made);
    const auto goldenText = base::readFile(golden);
    ASSERT_TRUE(madeText) << made;
    ASSERT_TRUE(goldenText) << golden;
    EXPECT_TRUE(*madeText == *goldenText) << made << " differs from " << golden;
}

TEST_F(CodegenTest, CSharpOfTheToolkitModuleMatchesItsGoldenFilesAndASecondRunReplacesThem) {
    const fs::path folder = out / "ToolkitUtils" / "AutoWeData";
    for (int round = 0; round < 2; ++round) {
        We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e12_cs, modules({"ToolkitUtils"}));
        for (const char* name : {"ToolkitUtils.WeData.Register.cs", "ToolkitUtils.WeData.Assistant.cs"})
            expectSameFile(folder / name, testDir / "expected" / "cs" / name);
        // The edit made at the end of the first round must be gone after the second, which shows
        // that generation overwrites an existing file rather than skipping it or adding to it.
        base::writeFile(folder / "ToolkitUtils.WeData.Assistant.cs", "changed by hand");
    }
}

TEST_F(CodegenTest, JavaScriptOfTheToolkitModuleMatchesItsGoldenFile) {
    We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e43_js, modules({"ToolkitUtils"}));
    expectSameFile(out / "WeData.js", testDir / "expected" / "js" / "WeData.js");
}

TEST_F(CodegenTest, JavaOfTheToolkitModuleMatchesItsGoldenFiles) {
    We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e13_java, modules({"ToolkitUtils"}));
    const fs::path package = out / "java" / "weData" / "dto";
    expectSameFile(package / "ToolkitUtils" / "weData_RegisterWeData.java",
                   testDir / "expected" / "java" / "weData_RegisterWeData.java");
    // The record goes to a folder named after its namespace, CC_M3, while the registration class
    // goes to one named after the module. The golden files lie side by side without those folders.
    expectSameFile(package / "CC_M3" / "WWee.java", testDir / "expected" / "java" / "WWee.java");
}

TEST_F(CodegenTest, TheJavaOfTheLibrariesCompilesAgainstTheStandIns) {
    We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e13_java, compiled());
    // Classes without namespace lie in the package itself.
    EXPECT_TRUE(fs::exists(out / "java" / "weData" / "dto" / "BuildAppParas.java"));
    // All sources go to javac in one call, so generated classes and support classes can refer to
    // one another whatever their order.
    std::string command = "javac -encoding UTF-8 -d '" + (out / "classes").string() + "'";
    for (const fs::path& folder : {testDir / "standins" / "java", out / "java"})
        for (const fs::path& file : base::listFiles(folder, base::Depth::Recursive))
            if (file.extension() == ".java")
                command += " '" + file.string() + "'";
    EXPECT_EQ(run(command), 0) << compilerOutput;
}

TEST_F(CodegenTest, CAndCppOfTheToolkitModuleMatchTheirGoldenFiles) {
    // The root is a pointer to the generator's static setting, so the loop can redirect either
    // language with the same code.
    struct Case {
        E_CodeType code;
        fs::path* root;
        const char* golden;
        std::vector<const char*> files;
    };
    const Case cases[] = {
        {E_CodeType::e05_c,
         &We_GenerateCodeEditor05_c::outputRoot,
         "c",
         {"WeData_Register.h", "WeData_Register.c", "CC_M3/CC_M3_WWee.h", "CC_M3/CC_M3_WWee.c"}},
        {E_CodeType::e06_cpp,
         &We_GenerateCodeEditor06_cpp::outputRoot,
         "cpp",
         {"WeData_Register.h", "WeData_Register.cpp", "ToolkitUtils/WWee.h", "ToolkitUtils/WWee.cpp"}},
    };
    for (const Case& c : cases) {
        *c.root = out / c.golden;
        // A second run replaces the first, since the root holds the registration header of a run.
        for (int round = 0; round < 2; ++round) {
            We_GenerateCode_Editor::S_GenerateCode(c.code, modules({"ToolkitUtils"}));
            for (const char* file : c.files) {
                // Golden headers and C++ sources carry a suffix, so that neither the build nor the formatter takes
                // them for the project's own.
                fs::path golden = testDir / "expected" / c.golden / fs::path(file).filename();
                // Only the file name is used for the golden path. WeData_Register.cpp is compared
                // with WeData_Register.cpp.expected, whereas WeData_Register.c keeps its plain
                // name.
                if (golden.extension() == ".cpp" || golden.extension() == ".h")
                    golden += ".expected";
                expectSameFile(out / c.golden / file, golden);
            }
        }
    }
}

// Since a run replaces what its root holds, a root is accepted only if it looks like the
// generator's own. Here a folder with a foreign file and then an empty path must both be rejected,
// for both languages.
TEST_F(CodegenTest, CAndCppRefuseAnOutputRootThatHoldsOtherFiles) {
    const fs::path root = out / "mine";
    base::writeFile(root / "notes.txt", "mine");
    for (auto [code, setting] : {std::pair{E_CodeType::e05_c, &We_GenerateCodeEditor05_c::outputRoot},
                                 std::pair{E_CodeType::e06_cpp, &We_GenerateCodeEditor06_cpp::outputRoot}}) {
        *setting = root;
        EXPECT_THROW(We_GenerateCode_Editor::S_GenerateCode(code, modules({"ToolkitUtils"})), std::invalid_argument);
        *setting = fs::path();
        EXPECT_THROW(We_GenerateCode_Editor::S_GenerateCode(code, modules({"ToolkitUtils"})), std::invalid_argument);
    }
    // Reading the note back shows that the refusal came before anything in the folder was deleted.
    EXPECT_EQ(base::readFile(root / "notes.txt"), "mine");
}

TEST_F(CodegenTest, TheCAndCppOfTheLibrariesCompileAgainstTheStandIns) {
    struct Case {
        E_CodeType code;
        fs::path* root;
        const char* standIns;
        const char* compiler;
        const char* extension;
    };
    const Case cases[] = {
        {E_CodeType::e05_c, &We_GenerateCodeEditor05_c::outputRoot, "c", "gcc -fsyntax-only -std=c11", ".c"},
        {E_CodeType::e06_cpp, &We_GenerateCodeEditor06_cpp::outputRoot, "cpp", "g++ -fsyntax-only -std=c++17", ".cpp"},
    };
    for (const Case& c : cases) {
        // The generated includes reach the record library one folder above the root and the support library two.
        const fs::path tree = out / c.standIns;
        fs::create_directories(tree);
        // The support sources go to the top of the tree, and the extra folder p in the root's path
        // supplies the second level. From tree/p/root, one step up is tree/p and two steps up is
        // tree.
        fs::copy(testDir / "standins" / c.standIns, tree, fs::copy_options::recursive);
        *c.root = tree / "p" / "root";
        We_GenerateCode_Editor::S_GenerateCode(c.code, compiled());
        int sources = 0;
        // Only the generated root is listed, so the copied support sources are not compiled by
        // themselves. Headers are checked through the sources that include them.
        for (const fs::path& file : base::listFiles(*c.root, base::Depth::Recursive))
            if (file.extension() == c.extension) {
                ++sources;
                EXPECT_EQ(run(std::string(c.compiler) + " '" + file.string() + "'"), 0) << file << compilerOutput;
            }
        // Without this count an empty output folder would pass, because the loop would have
        // nothing to compile.
        EXPECT_EQ(sources, 6) << c.standIns;
    }
}

TEST_F(CodegenTest, TheCSharpOfTheLibrariesCompilesAgainstTheStandIns) {
    We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e12_cs, compiled());
    std::string command = "mcs -target:library -nowarn:109 -out:'" + (out / "records.dll").string() + "'";
    for (const fs::path& file : base::listFiles(testDir / "standins" / "cs"))
        command += " '" + file.string() + "'";
    // Four modules with a Register and an Assistant file each add eight generated sources.
    for (const char* name : {"CoreUtils", "ToolkitUtils", "AppCommon", "FixtureSupported"})
        for (const char* kind : {"Register", "Assistant"})
            command += " '" + (out / name / "AutoWeData" / fmt::format("{}.WeData.{}.cs", name, kind)).string() + "'";
    EXPECT_EQ(run(command), 0) << compilerOutput;
}

TEST_F(CodegenTest, TheFixtureListsRecordsOfArraysOfArraysAndLogsItsUnsupportedCodes) {
    We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e12_cs, modules({"FixtureUtils"}));
    // An unsupported field does not stop generation: the Assistant file is still written, and the
    // problem shows only in the log checked further down.
    const std::string text = *base::readFile(out / "FixtureUtils" / "AutoWeData" / "FixtureUtils.WeData.Assistant.cs");
    // An array of records can be filtered for nulls and added in one call, but an array of arrays
    // needs a loop over its inner arrays first.
    EXPECT_THAT(text, HasSubstr("\t\t\tif(o_recordss!=null){foreach(var n0 in o_recordss)"));
    EXPECT_THAT(text,
                HasSubstr("\t\t\tif(o_records!=null){list.AddRange(o_records.Where(n=>n!=null).ToArray());}//数组\n"));
    // The enum is read as a 16-bit number and cast back to its type, whereas the record in memory
    // keeps it as a 32-bit value.
    EXPECT_THAT(text, HasSubstr("\t\t\t\t\t\to_colour = (CC_Fixture.EColour) binaryReader.ReadInt16();\n"));
    EXPECT_THAT(log.errors(), Contains("错误....不支持的类型....CC_Fixture.EveryCode....o_sbyte....System.SByte"));
    EXPECT_THAT(log.errors(), Contains("错误....不支持的类型....e037_dic.."));

    We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e13_java, modules({"FixtureUtils"}));
    const std::string java = *base::readFile(out / "java" / "weData" / "dto" / "CC_Fixture" / "EveryCode.java");
    // Java has no unsigned int, so the field is given a long value; hence the L in the literal.
    EXPECT_THAT(java, HasSubstr("\t\to_uint = 0L;\n"));
    // When an array of arrays is copied, each inner array is first created with the length of its
    // counterpart in obj.
    EXPECT_THAT(
        java,
        HasSubstr("\t\t\t\to_recordss.add(new weData.dto.CC_Fixture.EveryCode[obj.o_recordss.get(a).length]);\n"));
    EXPECT_THAT(java, HasSubstr("for(weData.dto.CC_Fixture.EveryCode[] n0 : o_recordss)"));
}

TEST_F(CodegenTest, TheJavaScriptOfEveryModuleParsesAndWritesItsTextForm) {
    We_GenerateCode_Editor::S_GenerateCode(E_CodeType::e43_js, all());
    const fs::path script = out / "WeData.js";
    // With --check node only parses the script, so this catches syntax errors before the combined
    // script below is executed.
    EXPECT_EQ(run("node --check '" + script.string() + "'"), 0) << compilerOutput;
    std::string runtime;
    We_GenerateCodeEditor43_js::ddddd(runtime);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when node opens it. The lines that use the classes come last, after the generated script,
    // the emitted table and the support runtime they depend on.
    std::ofstream(out / "run.js") << *base::readFile(script) << runtime
                                  << *base::readFile(testDir / "standins" / "js" / "Runtime.js")
                                  << "const w = new ToolkitUtils.WWee(); w.o_name = 'ab';\n"
                                     "process.stdout.write(JSON.stringify(w.S_SerializableString('')));\n"
                                     "const r = new ToolkitUtils.WWee(); r.S_DeSerializationString(['72=cd'], {});\n"
                                     "process.stdout.write(' ' + r.o_name);\n";
    EXPECT_EQ(run("node '" + (out / "run.js").string() + "'"), 0) << compilerOutput;
    // JSON.stringify writes the line end as the four characters \r\n, and the raw string matches
    // them literally. The part after the blank comes from the opposite direction: the entry 72=cd
    // was read into o_name. As run() also collects the error stream, a warning from node would
    // break this comparison.
    EXPECT_EQ(compilerOutput, R"("  &72=ab\r\n" cd)");
}

// Calls single emitters directly, each appending its text to a string, so members that do not show
// up in the generated files are covered as well.
TEST_F(CodegenTest, TheUncalledEmittersOfTheCAndCppClassesWriteTheirMembers) {
    const C_Class* wwee = C_Class::S_Find(Catalogue::TypeCatalogue::find("CC_M3.WWee"));
    ASSERT_TRUE(wwee);
    std::string copy;
    We_GenerateCodeEditor05_c::emitters.S_Copy(*wwee, copy);
    // Null and foreign objects are turned away before any member is copied, and S_DeSerialization
    // follows the last copy. Lines end in \n here, while the text emitter checked next ends its
    // lines in \r\n.
    EXPECT_EQ(copy, "\t\tpublic override void S_Copy(WeData obj0) {\n\t\t\tif (obj0 == null) { return; }\n"
                    "\t\t\tWWee obj = obj0 as WWee;\n\t\t\tif (obj == null) { return; }\n\t\t\to_name = obj.o_name;\n"
                    "\t\t\tS_DeSerialization();\n\t\t}\n");
    std::string text;
    We_GenerateCodeEditor05_c::emitters.S_SerializableString(*wwee, text);
    EXPECT_THAT(text,
                StartsWith("\t\tprotected override void S_SerializableString(StringBuilder ssb, bool isAddExplain = "
                           "cp_false) {\r\n"));
    EXPECT_THAT(text, HasSubstr("\t\t\tssb.S_WriteStringObj(o_name, E_BaseType.e012_string);\r\n"));

    const C_Class* every = C_Class::S_Find(Catalogue::TypeCatalogue::find("CC_Fixture.EveryCode"));
    ASSERT_TRUE(every);
    std::string children;
    We_GenerateCodeEditor06_cpp::emitters.S_GetClassObjs(*every, children);
    // The C++ form lists records held directly and in arrays, not those in arrays of arrays.
    EXPECT_THAT(children, HasSubstr("list.Add(o_next)"));
    EXPECT_THAT(children, HasSubstr("o_records.Where"));
    EXPECT_THAT(children, Not(HasSubstr("o_recordss")));
    std::string reader;
    We_GenerateCodeEditor06_cpp::emitters.S_DeSerializationByte(*every, reader);
    EXPECT_THAT(reader, HasSubstr("\t\t\t\t\t\to_float = binaryReader.ReadSingle();\n"));
    // The reader still emits the supported fields, as o_float shows, and reports the one it cannot
    // handle in the log.
    EXPECT_THAT(log.errors(), Contains("错误....不支持的类型....CC_Fixture.EveryCode....o_sbyte....System.SByte"));

    std::string jsWriter;
    We_GenerateCodeEditor43_js::S_SerializableByes(*every, jsWriter);
    EXPECT_THAT(jsWriter, HasSubstr("\t\t\tbinaryWriter.Write(m_typeId.d);"));
    EXPECT_THAT(jsWriter,
                HasSubstr("\t\t\t\tbinaryWriter.S_WriteByteArrayArray(o_intss,E_BaseType.e006_int);//数组\n"));
    // The writer leaves an array of arrays to one S_WriteByteArrayArray call, so no code that
    // handles the inner lengths may appear in its text.
    EXPECT_THAT(jsWriter, Not(HasSubstr("lengths")));
    std::string jsReader;
    We_GenerateCodeEditor43_js::S_DeSerializationByte(*every, jsReader);
    // The generated reader runs until the end position of its record instead of counting fields.
    EXPECT_THAT(jsReader, HasSubstr("while(binaryReader.BaseStream.Position < endPosition)"));
    EXPECT_THAT(jsReader, Not(HasSubstr("ClearData0")));
    EXPECT_THAT(jsReader, HasSubstr("\t\t\t\t\t\to_float = binaryReader.ReadSingle();\n"));

    std::string table;
    We_GenerateCodeEditor43_js::ddddd(table);
    // This pins the length of the table, so a line added to it or lost from it is noticed here.
    EXPECT_EQ(std::ranges::count(table, '\n'), 23);
    EXPECT_THAT(table, HasSubstr("\te037_dic : 37,\n"));
}

TEST_F(CodegenTest, TheIdleLanguagesWriteNothing) {
    for (E_CodeType code : {E_CodeType::e07_mm, E_CodeType::e40_python, E_CodeType::e41_php, E_CodeType::e45_lua})
        We_GenerateCode_Editor::S_GenerateCode(code, all());
    // SetUp only names the folder and never creates it, so its mere existence would prove that one
    // of these languages wrote something.
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
} // namespace app::CoreUtils::WeDataCore
