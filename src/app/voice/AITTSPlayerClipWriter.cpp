// The speech player's clip writer.
#include "app/voice/AITTSAudioPlayer.h"
#include "app/voice/AITTSPlayer.h"
#include "base/Log.h"
#include "platform/speech/Synthesis.h"

using namespace engine;

namespace app::AITTS {

void AITTSPlayer::writeLocalMp3(const std::string& key, const std::string& text, Action callback) {
    // Without synthesised data nothing is stored and the callback does not run.
    if (const auto mp3 = platform::speech::synthesizeMp3(text, {.speed = speed})) {
        AITTSAudioPlayer::Instance().writeLocalMp3(key, *mp3, std::move(callback));
    }
}

void AITTSPlayer::writeLocalMp3(const std::string& text, Action callback) {
    base::logWarning("writeLocalMp3 {}", text);
    writeLocalMp3(text, text, std::move(callback));
}

void AITTSPlayer::writeLocalMp3WithLocalizationConfig(int index, const Keys& fileList, Action callback) {
    if (index < 0 || index >= std::ssize(fileList)) {
        callback();
        return;
    }
    // Each clip's callback starts the next, so they are made strictly in turn: with three texts,
    // indexes 0, 1 and 2 are written, and index 3 runs `callback`. One failure ends the chain. The
    // lambda copies the list and the callback because it runs after this call has returned.
    writeLocalMp3(fileList[index], fileList[index],
                  [=] { writeLocalMp3WithLocalizationConfig(index + 1, fileList, callback); });
}

void AITTSPlayer::initLocalChordMp3(bool isWrite) {
    if (isWrite) {
        writeLocalMp3WithLocalizationConfig(0, getChordKeyList(), [] { base::logError("initLocalData Finish!"); });
    }
}

} // namespace app::AITTS
