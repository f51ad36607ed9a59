// A developer's test of loading a picture: it shows the picture and keeps a copy as PNG.
#include "base/Paths.h"
#include "engine/graphics/Image.h"
#include "engine/http/HttpCall.h"

namespace app {

using namespace engine;

class DownLoadSprite : public Component {
public:
    static void describe(Schema<DownLoadSprite> schema) { schema.field("picture", &DownLoadSprite::_picture); }

    void DownAlbumSprite(std::string url) { HttpCall::read(std::move(url), bind(&DownLoadSprite::onRead)); }

private:
    void onCreate() override { DownAlbumSprite(contentFolder() / "art" / _picture); }

    void onRead(const HttpResponse& response) {
        const Texture texture = Texture::decode(response.body);
        if (!texture)
            return logWarning("The test picture could not be read");
        // The packaged folder is not the app's to write to.
        writeFile(dataFolder() / "Resources/picture.jpg", texture.picture().encodePng());
        node().require<Image>().setSprite(Sprite::fromTexture(texture));
    }

    std::string _picture; ///< A file of the packaged art.
};
REGISTER_COMPONENT(DownLoadSprite);

} // namespace app
