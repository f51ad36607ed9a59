// A developer's bench for the spoken chord names and prompts. No screen of the app opens it.
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "engine/ui/InputField.h"

namespace app {

using namespace AITTS;

class TestScene : public Component {
public:
    static void describe(Schema<TestScene> schema) {
        schema.field("inputField", &TestScene::inputField)
            .field("chordNameText", &TestScene::chordNameText)
            .handler("onPlayPrompt", &TestScene::onPlayPrompt)
            .handler("onCalculate", &TestScene::onCalculate)
            .handler("onPlayClips", &TestScene::onPlayClips)
            .handler("onSynthesize", &TestScene::onSynthesize)
            .handler("onWriteClips", &TestScene::onWriteClips);
    }

    void onCreate() override { player().Init(); }
    void onStart() override { inputField->setText("C(#13)(b5)m"); }

private:
    static AITTSPlayer& player() { return AITTSPlayer::Instance(); }

    void onPlayPrompt() { player().speak("这首歌共有"); }
    void onCalculate() { chordNameText->setText(ChordNameUtils::calChordSpeakName(inputField->text())); }
    void onPlayClips() { player().speakGroup(AITTSPlayer::calChordNamePathArr(chordNameText->text())); }
    void onSynthesize() { player().speak(chordNameText->text(), {}, false, SpeakType::TTS); }
    void onWriteClips() { AITTSPlayer::initLocalChordMp3(true); }

    Ref<InputField> inputField;
    Ref<Text> chordNameText;
};
REGISTER_COMPONENT(TestScene);

} // namespace app
