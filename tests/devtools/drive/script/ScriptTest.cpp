/*
 * Checks how a script line becomes a `Step`: a command, then arguments counted from 0, with
 * variables filled in from the given map. Input that cannot be read throws.
 */
#include "devtools/drive/script/Script.h"

#include <gmock/gmock.h>

namespace drive {

TEST(Script, ReadsWordsQuotesVariablesAndComments) {
    const Step step =
        Step::parse(R"(  scene "C# \"大\" \$X" name="a b" $HERE/x.wav "" -2.5 # why)", {{"HERE", "/a b"}});

    std::vector<std::string> words;
    // Brackets mark `isQuoted`: `""` stays an empty word, and `name="a b"` loses its quotes
    // without being marked.
    for (const Word& word : step.arguments())
        words.push_back(word.isQuoted ? "<" + word.text + ">" : word.text);
    EXPECT_EQ(step.command(), "scene");
    EXPECT_THAT(words, testing::ElementsAre("<C# \"大\" $X>", "name=a b", "/a b/x.wav", "<>", "-2.5"));
    EXPECT_EQ(step.number(4), -2.5f);
    EXPECT_THROW(step.integer(4), StepFailure);
    EXPECT_THROW(step.text(5), StepFailure);
}

TEST(Script, RefusesWhatItCannotRead) {
    EXPECT_THROW(Step::parse("see \"open", {}), StepFailure);
    EXPECT_THROW(Step::parse("mic $NOWHERE/a.wav", {}), UnknownVariable);
}

} // namespace drive
