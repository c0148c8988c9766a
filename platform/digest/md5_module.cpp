// The digest module of the runtime. It is a library of its own because the toolkit that computes the digest takes
// longer to load than most pages take to read; the runtime loads this module at the first digest it is asked for.

#include <QCryptographicHash>
#include <algorithm>
#include <cstddef>
#include <limits>

extern "C" __attribute__((visibility("default"))) void nvo_md5(const char* bytes, size_t size, unsigned char* digest) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The toolkit takes at most an int's worth of bytes at a time.
    constexpr size_t kMostAtOnce = std::numeric_limits<int>::max();
    while (size > 0) {
        const size_t piece = std::min(size, kMostAtOnce);
        hash.addData(bytes, static_cast<int>(piece));
        bytes += piece;
        size -= piece;
    }
    const QByteArray result = hash.result();
    std::copy(result.begin(), result.end(), digest);
}
