// pack-bundles SOURCE OUTPUT [VERSION]: packs a project folder into our bundles with their lists.
#include "devtools/bundles/packer/BundlePacker.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: pack-bundles SOURCE OUTPUT [VERSION]\n");
        return 2;
    }
    devtools::PackOptions options{.source = argv[1], .output = argv[2]};
    if (argc == 4)
        options.version = argv[3];
    const devtools::PackResult result = devtools::packBundles(options);
    if (!result.error.empty()) {
        std::fprintf(stderr, "pack-bundles: %s\n", result.error.c_str());
        return 1;
    }
    for (const std::string& bundle : result.bundles)
        std::printf("%s\n", bundle.c_str());
    return 0;
}
