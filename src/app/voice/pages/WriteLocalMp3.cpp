/*
 * Has voice clips written one at a time through AITTSPlayer, and trims the ends of clips already
 * on disk. The button handlers start a run at index 0. The two writers continue by handing the
 * player a callback that calls them again with the next index, while clipping is a plain loop that
 * finishes before it returns. A trimmed file replaces the old one after both have been decoded and
 * compared.
 */
#include "app/voice/pages/WriteLocalMp3.h"

#include "app/voice/AITTSPlayer.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/audio/SoundFile.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace app {
namespace {

using AITTS::AITTSPlayer;

size_t decodedFrames(Bytes mp3) {
    auto reader = SoundReader::open(std::move(mp3));
    return reader ? reader->readAll().frames() : 0;
}

/// The blocks know nothing of MP3 frames, so a cut is made only where all of the sound is still there after it.
void trimClip(const Path& path) {
    const auto bytes = readBytes(path);
    if (!bytes) {
        return;
    }
    const Bytes trimmed(bytes->begin(), bytes->begin() + WriteLocalMp3::lengthWithoutFiller(*bytes));
    // The sizes are compared first, so a clip without filler is neither decoded nor rewritten.
    if (trimmed.size() < bytes->size() && decodedFrames(trimmed) == decodedFrames(*bytes)) {
        writeFile(path, trimmed);
    }
}

} // namespace

REGISTER_COMPONENT(WriteLocalMp3);

void WriteLocalMp3::describe(Schema<WriteLocalMp3> schema) {
    schema.field("textfield", &WriteLocalMp3::_textfield)
        .handler("OnWriteBtnClick", &WriteLocalMp3::OnWriteBtnClick)
        .handler("OnGenInputClick", &WriteLocalMp3::OnGenInputClick)
        .handler("OnClipBtnClick", &WriteLocalMp3::OnClipBtnClick);
}

void WriteLocalMp3::OnWriteBtnClick() {
    writeLocalMp3WithLocalizationConfig(0, AITLocalizationConfig::tempFileList());
}

void WriteLocalMp3::OnGenInputClick() {
    std::vector<std::string> texts;
    for (const std::string& line : split(_textfield->text(), '\n', EmptyParts::Drop)) {
        if (isPlainFileName(line)) {
            texts.push_back(line);
        } else {
            logError("\"{}\" cannot be the name of a clip", line);
        }
    }
    writeLocalMp3(0, texts);
}

void WriteLocalMp3::OnClipBtnClick() {
    clipMp3(0, AITLocalizationConfig::fileList());
}

void WriteLocalMp3::writeLocalMp3WithLocalizationConfig(int index, const FileList& fileList) {
    // This test ends the chain of callbacks, and it also covers an empty list, which ends at once.
    if (index >= std::ssize(fileList)) {
        logWarning("write end");
        return;
    }
    const auto& prompt = fileList.at(index);
    logWarning("writeLocalMp3: {}, index: {}", prompt.text, index);
    // Capturing by value copies the whole list into the callback. That matters because
    // OnWriteBtnClick() passes a temporary, which is gone by the time a later callback runs.
    AITTSPlayer::writeLocalMp3(prompt.key, prompt.text,
                               bind([=, this] { writeLocalMp3WithLocalizationConfig(index + 1, fileList); }));
}

void WriteLocalMp3::writeLocalMp3(int index, const std::vector<std::string>& texts) {
    if (index < std::ssize(texts)) {
        AITTSPlayer::writeLocalMp3(texts.at(index), bind([=, this] { writeLocalMp3(index + 1, texts); }));
    }
}

void WriteLocalMp3::writeLocalMp3WithName() {
    const auto& prompt = AITLocalizationConfig::testDuration;
    AITTSPlayer::writeLocalMp3(prompt.key, prompt.text, [] { logError("end"); });
}

void WriteLocalMp3::clipMp3(int index, const FileList& fileList) {
    for (; index < std::ssize(fileList); ++index) {
        logInfo("{} index: {}", fileList.at(index).key, index);
        // Pauses are in the list too but have no file, so they are passed over.
        if (const auto path = fileList[index].path()) {
            trimClip(*path);
        }
    }
    logInfo("clip end");
}

void WriteLocalMp3::clipMp3One() {
    std::string line;
    for (const uint8_t byte : readBytes(*AITLocalizationConfig::beat5.path()).value_or(Bytes())) {
        line += fmt::format("{}  ", byte);
    }
    logInfo("{}", line);
}

// Steps back from the end in blocks of 72 bytes while at least 49 of a block equal the last byte
// of the whole input. If the last 100 of 300 bytes are equal and the rest differ from them, the
// first block goes, leaving 228; the next holds just 28 such bytes, so the result is 228.
size_t WriteLocalMp3::lengthWithoutFiller(std::span<const uint8_t> mp3) {
    constexpr size_t BlockSize = 72;
    constexpr int LeastFillerBytes = 49;
    size_t length = mp3.size();
    // Asking for more than one block keeps the subspan in range, leaves at least one byte, and
    // keeps back() from being called on an empty input.
    while (length > BlockSize &&
           std::ranges::count(mp3.subspan(length - BlockSize, BlockSize), mp3.back()) >= LeastFillerBytes) {
        length -= BlockSize;
    }
    return length;
}

} // namespace app
