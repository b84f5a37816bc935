// BMP pictures as the panels load them: a picture loads within the allocation
// limit or gives the loader's message with its path; libFuzzer's time and
// memory limits bound the rest.
#include "fuzz_home.h"

#include "platform/picture.h"

#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzFile("Bild.bmp", fuzzBytes(data, size));
    const LoadedPicture picture = loadPicture(path);
    if (picture.ok()) {
        require(picture.error.isEmpty(), "an error with a picture");
        const qint64 bytes = qint64(picture.image.width()) * picture.image.height() * 4;
        require(bytes <= qint64(QImageReader::allocationLimit()) * 1024 * 1024,
                "a picture over the allocation limit");
    } else {
        require(picture.image.isNull(), "a picture with an error");
        require(picture.error.startsWith("Das Bild ") && picture.error.contains(path),
                "the loader's message");
    }
    return 0;
}
