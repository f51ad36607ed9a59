// The download helpers beside the hot update's downloader: a demo component that streams a large file with a start
// offset, one that shows a download's progress in a text, whole-body GETs, a static GET that hands back text or bytes,
// and an image loader.
#pragma once

#include "app/assets/update/FileDownLoader.h"
#include "engine/graphics/Text.h"
#include "engine/render/Texture.h"

namespace app::AssetsUplate {

/// The demo file: a setting, by default a file of the local server's bundle folder.
std::string demoDownloadUrl();

/// Streams its `url` into the data folder from the start index, showing the progress in `textbox`.
class CDownFileReference : public engine::Component {
public:
    static constexpr const char* tag = "C_DownFileReference";

    void onStart() override;
    void DownFileStart(int32_t StartIndex);

    std::string url = demoDownloadUrl();
    engine::Ref<engine::Text> textbox;

private:
    std::shared_ptr<TemporaryDownload> _download;
};

/// Downloads the demo file with `CFileDownLoader` into "mmm/kk" of the data folder, showing the progress in `o_Text`.
class CDownLoaderDemo : public engine::Component {
public:
    static constexpr const char* tag = "C_DownLoaderDemo";

    void onStart() override;

    engine::Ref<engine::Text> o_Text;
    std::unique_ptr<CFileDownLoader> loader;
};

/// Three GETs that hand the whole body to a callback, or no data after a network error.
class CDownFile : public engine::Component {
public:
    static constexpr const char* tag = "C_DownFile2";
    using BodyCallback = std::function<void(std::optional<std::string> body)>;

    void I_HttGet(const std::string& url, int32_t timeout, BodyCallback callback);
    void I_HttpGet3(const std::string& url, const std::string& data, BodyCallback callback);
    /// A request with the method GET that carries `data` as its body.
    void I_HttpPost3(const std::string& url, const std::string& data, BodyCallback callback);

    engine::Ref<engine::Text> textbox;

private:
    void send(engine::HttpRequest request, BodyCallback callback);
};

/// A static GET; the callback is required.
struct HttpReq {
    static constexpr const char* tag = "HttpReq";
    using Callback =
        std::function<void(bool isSuccess, std::optional<std::string> text, std::optional<std::string> data)>;

    class Host : public engine::Component {
    public:
        static Host& host();
        static void Clear();
    };

    static void Send(const std::string& url, bool isReturnBytes, Callback callback);
};

/// Loads a picture from an address into a texture.
class CDownload : public engine::Component {
public:
    static constexpr const char* tag = "C_下载";
    using Del_图片 = std::function<void(engine::Texture)>;

    static CDownload& S_Get();
    void S_下载图片(Del_图片 vdd, const std::string& vPath);
};

} // namespace app::AssetsUplate
