#include "log/trackerformats.h"
namespace TrackerFormats {
std::optional<File> read(const QString&) { return std::nullopt; }
std::optional<File> readAppleHealth(QByteArrayView) { return std::nullopt; }
}
