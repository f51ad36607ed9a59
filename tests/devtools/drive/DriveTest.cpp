#include "tests/support/Command.h"

namespace drive {

using namespace base;

// Journeys prove something only if the driver fails when it should.
TEST(Drive, FailsNamingTheLine) {
    const support::ExpectedExit cases[] = {
        {"see Canvas\nsee \"没有这句话\" 0.1", 1, "script:2: see"},
        {"first-run\npage DialogPanel \"提示\" \"内容\" \"好\" null\npage ToastPanel 1\ntap \"好\"", 1,
         "is covered by"},
        {"# A comment.\n\njump", 1, "script:3: jump\n    unknown command"},
        {"store kept 1\nrestart\nstored kept 1\nstored kept 2", 1, "script:4:"},
        {"mic $RECORDINGS/a.wav", 77, "$RECORDINGS"},
        // The first launch asks to accept the terms, which Back cannot leave.
        {"monkey 1 0", 1, "does not leave HomeScene > InstrumentPanel > MobileAgreementPanel"},
    };
    unsetenv("STRUMBOOK_RECORDINGS");
    const TemporaryFolder folder;
    support::expectExits(folder.path(), "script", fmt::format("'{}' script", support::builtProgram("drive").string()),
                         cases);
}

} // namespace drive
