// A developer's bench for the spoken chord names and prompts. No screen of the app opens it.
#include "app/native/audio/AudioProcess.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace app {

using namespace AITTS;
using com::brisolt::Audio::AudioProcess;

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

    void onCreate() override {
        player().Init();
        // The clips sound through the audio engine's track player, and no screen that opens this one leaves an
        // engine running: without one of its own the clip buttons would stay silent.
        ownsEngine = !AudioProcess::hasEngine();
        if (ownsEngine) {
            constexpr int mode =
                AudioProcess::StaveRecognizer | AudioProcess::TunerRecognizer | AudioProcess::ChordRecognizer;
            AudioProcess::create(32000, mode, 0);
            AudioProcess::start();
            AudioProcess::enableAPTrackPlay(1);
        }
    }

    void onStart() override { inputField->setText("C(#13)(b5)m"); }

    void onDestroy() override {
        if (ownsEngine) {
            AudioProcess::enableAPTrackPlay(0);
            AudioProcess::pause();
            AudioProcess::free();
        }
    }

private:
    static AITTSPlayer& player() { return AITTSPlayer::Instance(); }

    void onPlayPrompt() { player().speak("这首歌共有"); }
    void onCalculate() { chordNameText->setText(ChordNameUtils::calChordSpeakName(inputField->text())); }
    void onPlayClips() { player().speakGroup(AITTSPlayer::calChordNamePathArr(chordNameText->text())); }
    void onSynthesize() { player().speak(chordNameText->text(), {}, false, SpeakType::TTS); }
    void onWriteClips() { AITTSPlayer::initLocalChordMp3(true); }

    Ref<InputField> inputField;
    Ref<Text> chordNameText;
    bool ownsEngine = false;
};
REGISTER_COMPONENT(TestScene);

} // namespace app
