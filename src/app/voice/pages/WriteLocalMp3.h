// A developer's screen that makes voice clips among the packaged files, and trims them.
#pragma once

#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Files.h"
#include "engine/scene/Component.h"

namespace engine {
class InputField;
}

namespace app {

/// Clips are written one after the other, each when the one before has been heard. A failure ends the run.
class WriteLocalMp3 : public engine::Component {
public:
    using FileList = AITLocalizationConfig::FileList;

    static void describe(engine::Schema<WriteLocalMp3> schema);

    /// The base-course clips.
    void OnWriteBtnClick();
    /// A clip for each line of the input that can be a file name, named after it.
    void OnGenInputClick();
    void OnClipBtnClick();

    void writeLocalMp3WithLocalizationConfig(int index, const FileList& fileList);
    void writeLocalMp3(int index, const std::vector<std::string>& texts);
    void writeLocalMp3WithName();
    /// Cuts the filler off the end of each clip, unless that would take sound with it.
    static void clipMp3(int index, const FileList& fileList);
    static void clipMp3One();

    /// The length of an encoder's output without the 72-byte blocks at its end that are mostly its last byte.
    static size_t lengthWithoutFiller(std::span<const uint8_t> mp3);

private:
    engine::Ref<engine::InputField> _textfield;
};

} // namespace app
