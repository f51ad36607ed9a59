// The app's global state: the stored choices, the server's start configuration, and what one screen leaves for another.
#pragma once

#include "app/core/Singleton.h"
#include "app/records/ChordNodeInfor.h"
#include "base/Json.h"

namespace app {

namespace com::brisolt::BGT::structs {
struct MusicScoreRender;
}

/// The values are stored and sent to the server.
enum class InstrumentType {
    none = -1,
    guitar = 0,
    ukulele = 1,
    kalimba = 2,
    djembe = 3,
    music_basis = 5,
    harmonica = 6,
    enlightenment = 7
};

/// The member's name, or the number of a value that has none.
std::string nameOf(InstrumentType instrument);

class ApplicationData : public Singleton<ApplicationData> {
public:
    static constexpr const char* guitar_search_txt_md5_key = "guitar_search_txt_md5_key";
    static constexpr const char* ukulele_search_txt_md5_key = "ukulele_search_txt_md5_key";
    static constexpr const char* guitar_search_db_file_name = "guitar.txt";
    static constexpr const char* ukulele_search_db_file_name = "ukulele.txt";

    /// The developer switches of the debug scene.
    static inline bool isTestMode = false;
    static inline bool useLocalBGTData = false;
    /// Hands the measured latency to the audio engine; the launch connects it.
    static inline engine::Callback<void(float delay)> applyAudioDelay;

    /// To be followed by `instrumentTypeString`.
    static std::string tunerHelpUrl();
    static bool isGuitar() { return Instance().instrumentType() == InstrumentType::guitar; }
    /// The MIDI notes of the open strings, string 1 first. Every instrument but the guitar gets the ukulele's.
    static List<int> GetGuitarTune();
    /// One of the server's rhythm texts for that time signature; "" when it sent none.
    static std::string GetRandomRhythm(int numerator, int denominator, int stringsNum);

    ApplicationData();

    /// The setters write the settings store.
    InstrumentType instrumentType() const { return static_cast<InstrumentType>(_instrumentType); }
    void setInstrumentType(InstrumentType instrument) { setInstrumentTypeInt(static_cast<int>(instrument)); }
    int instrumentTypeInt() const { return _instrumentType; }
    void setInstrumentTypeInt(int instrument);
    /// Goes back to the instrument that a launch finds when the settings hold none, after they have been wiped, so
    /// that the one in use is not lost on the next launch only. The store is left as it is.
    void forgetInstrument() { _instrumentType = static_cast<int>(InstrumentType::guitar); }
    std::string instrumentTypeString() const { return nameOf(instrumentType()); }

    bool hasAudioDelay() const { return android_audio_delay != -1; }
    void saveAudioDelayTime(float time);
    void clearAudioDelayTime();
    void savaAudioRecordStatus(bool needSelfRecord);
    void acceptMobileAgreement();

    /// Takes the "data" of a successful reply to "start"; anything but an object changes nothing.
    void applyStartConfiguration(const base::Json& data);
    /// `in_review` as requests send it.
    std::string inReviewParameter() const { return in_review ? "1" : "0"; }

    float android_audio_delay = -1;    ///< -1 until the latency test has measured it.
    int android_mobile_agreement = -1; ///< 1 once accepted.
    bool isNeedSelfRecord = true;
    bool sfftFlag = true;

    bool in_review = true;     ///< Asks the server for its review-safe content.
    bool appleInReview = true; ///< Makes the screens show their review variants.

    // The start configuration.

    std::string privacy_agreement;
    std::string user_agreement_url;
    bool is_ask_score = false;
    std::string qiupu_url;
    bool is_show_number = false;
    bool is_show_search = false;
    std::string teacher_wechat_id;
    base::Json rhythmGuitarMap;
    base::Json rhythmUkuleleMap;
    base::Json instrumentsArray;
    std::string update_description;
    std::string new_version_code;
    std::string android_download_url;
    std::string ios_download_url;
    bool has_new_version = false;
    bool is_open_update = true;
    bool force_update = false;

    // What the asset-info reply says of the bundle set.

    std::string index_file_url;
    std::string new_asset_bundle_ver;
    std::string assetbundle_url_prefix;
    std::string advertising_video_url;
    std::vector<int> instrumentsShowList;
    /// The app's edition, which chooses a few texts.
    enum class Appersion { Music_basis = 0, ChannelVersion = 1, SchoolEdition = 2, Organization = 3 };
    Appersion appType = Appersion::Music_basis;

    // What one screen leaves for another.

    base::Json gameRuleDict;
    bool needRefreshSingleDetail = false;
    std::shared_ptr<com::brisolt::BGT::structs::MusicScoreRender> staveMSRender;
    int staveTrackIndex = 0;
    List<ChordNodeInfor> staveChordArr;
    List<uint8_t> staveTuneArr;
    int staveCapo = 0;
    int8_t staveKey = 0;

private:
    int _instrumentType = -1;
};

} // namespace app
