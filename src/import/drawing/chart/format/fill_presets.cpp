#include "import/drawing/chart/format/fill_presets.h"

#include <algorithm>

namespace chart {
namespace {

// By preset number, from 0.
constexpr WStringView kPresetGradients[] = {
    u"0 #825600;8520f #ffa800;18350f #825600;28180f #ffa800;38011f #825600;47186f #ffa800;57016f #825600;1 #ffa800",
    u"0 #ccf;11796f #9cf;23593f #96f;39977f #c9f;53740f #9cf;1 #ccf",
    u"0 white;10486f #1f1f1f;11796f white;27525f #636363;34734f #cfcfcf;43254f #cfcfcf;49807f #1f1f1f;51773f white;1 "
    u"#7f7f7f",
    u"0 #cbcbcb;8520f #5f5f5f;13763f #5f5f5f;41288f white;43909f #b2b2b2;45220f #292929;53740f #777;1 #eaeaea",
    u"0 #5e9eff;26214f #85c2ff;45875f #c4d6eb;1 #ffebfa",
    u"0 #fc9fcb;8520f #f8b049;13763f #f8b049;41288f #fee7f2;43909f #f952a0;45220f #c50849;53740f #b43e85;1 #f8b049",
    u"0 #000082;19661f #66008f;42598f #ba0066;58982f red;1 #ff8200",
    u"0 #fff200;29491f #ff7a00;45875f #ff0300;1 #4d0808",
    u"0 #8488c4;34734f #d4deff;54395f #d4deff;1 #96ab94",
    u"0 #e6dcac;7864f #e6d78a;19661f #c7ac4c;29491f #e6d78a;50463f #c7ac4c;1 #e6dcac",
    u"0 #fbe4ae;8520f #bd922a;13763f #bd922a;41288f #fbe4ae;43909f #bd922a;45220f #835e17;53740f #a28949;1 #fae3b7",
    u"0 #dcebf5;5243f #83a7c3;8520f #768fb9;13763f #83a7c3;34079f white;36700f #9c6563;38011f #80302d;46531f "
    u"#c0524e;61604f #ebdad4;1 #55261c",
    u"0 black;13107f #000040;.5 #400040;.75 #8f0040;58982f #f27300;1 #ffbf00",
    u"0 #d6b19c;19661f #d49e6c;45875f #a65528;1 #663012",
    u"0 #ddebcf;.5 #9cb86e;1 #156b13",
    u"0 black;26214f #0a128c;45875f #181cc7;57672f #7005d4;1 #8c3d91",
    u"0 #03d4a8;.25 #21d6e0;.75 #0087e6;1 #005cbf",
    u"0 #ffefd1;42598f #f0ebd5;1 #d1c39f",
    u"0 #39f;10486f #0cc;30802f #99f;39322f #2e6792;46531f #33c;53084f #1170ff;1 #069",
    u"0 #a603ab;13763f #0819fb;22938f #1a8d48;34079f yellow;47841f #ee3f17;57672f #e81766;1 #a603ab",
    u"0 #f39;.25 #f63;.5 yellow;.75 #01a78f;1 #36f",
    u"0 #000082;8520f #0047ff;18350f #000082;28180f #0047ff;38011f #000082;47186f #0047ff;57016f #000082;1 #0047ff",
    u"0 white;4588f #e6e6e6;20972f #7d8496;30802f #e6e6e6;55706f #7d8496;1 #e6e6e6",
    u"0 #fbeac7;11796f #fee7f2;23593f #fac77d;39977f #fba97d;53740f #fbd49c;1 #fee7f2",
    u"0 #f77f6f;21627f #f46ce7;43254f #5fdef9;1 #13f8c2",
    u"0 #9736ea;21627f #42fc9a;43909f #a4ffb8;1 #1f90dc",
    u"0 #97461a;19661f #fbd8c5;52429f #6c2e16;1 #efdbcd",
    u"0 #621af5;21627f #f504d2;43254f #f9cb5d;1 #f8670f",
    u"0 #56ebff;24248f #9a9cff;43254f #b19aff;1 #ff28e5",
    u"0 #56ff9a;22938f #fac907;39322f #ff2828;1 #c05ee0",
};

// The pattern pictures are tiny files that differ only in their pixels, which begin here.
constexpr size_t kSignatureOffset = 61;
constexpr size_t kMaxSignatureLength = 30;

// By texture number, from 1.
constexpr std::string_view kTextureSignatures[] = {
    "\x44\x8E\xA9\xCB\x6C\x0D\x61\x01",
    "\x44\x8E\xA9\x69\xCB\x0E\x5F\x0C\x05",
    "\x44\x6E\xA7\xAB\x19\xCE\x5E\x8B\xD4\x41\x56",
    "\x44\x6E\x87\x6A\x19\xBE\x96\x83\x8F\xD5\x68\x57\x01",
    "\x44\x8C\x71\xBA\x9B\xC6\xE0\x79\x4D\x42\x2A\xDB\x29",
    "\x44\x8C\x71\x8B\x99\xAC\x8E\x5B\xB0\xD5\x58\x0B",
    "\x44\x8C\x71\x8B\x99\xCC\xDC\x82\x8D\x2A\x09\x0A",
    "\x84\x63\x10\xC8\x7A\x89\x5C\x8B\xEF\x4C\x87\xF1\x45\x05",
    "\x0C\x6E\x87\x6A\x09\xBE\x96\x83\x8F\xD5\x68\x57\x01",
    "\x0C\x6E\xA7\xAB\x09\xCE\x5E\x8B\xD4\x41\x56",
    "\x84\x63\xA9\xBB\xC8\xEA\x9E\x3C\xB2",
    "\x84\x8F\xA9\x1B\xEB\x7F\x9A\x2A",
    "\x84\x8F\x09\xC1\xED\x1F\x94\x3C\xB0\xB6\x02",
    "\x04\x12\x86\x9A\xD7\xEB\x98\x8C\x14\xDA\x87\x59\x01",
    "\x04\x12\x86\x79\xBC\xCA\x1A\x34\xB2\xB9\x7B\x29\x9A\x05",
    "\x4C",
    "\x44\x02\x86\xA8\x79\xCE\x56\x9C\xD0\xD4\x86\x65\x2D",
    "\x84\x6F\x91\x0A\x8C\x17\x58\x7C\x48\x4A\x0A\x2D\x28",
    "\x84\x6F\xA1\xCB\xED\x8B\xD0\x9B\xB4",
    "\x44\x6E\x78\x91\xBC\x0D\x9F\x54\xD4\xD5\x78\x0A",
    "\x44\x6E\x17\xB9\xDA\xE8\x18\x90\x51\xB1\x87\x31\x28",
    "\x8C\x61\x81\x9A\xBB\x0C\x63\x9B\xD1\xD1\xF7\x0A",
    "\x84\x7F\xA1\xA0\xC1\xDB\x9E\x8B\x08\xC5\x0B\xF3\x54\x05",
    "\x44\x8E\xA9\x67\xBC\xDF\x5E\x8A\x71\x15",
    "\x04\x82\x68\x96\xB9\xAD\x18\x7C\x53\xB6\x75\x2E\x28",
    "\x44\x7E\x60\x18\xBA\xA9\x98\x93\x11\x4D\x5B\x31\x6B\x05",
    "\x8C\x8F\x89\x70\x1C\xFE\x0C\x74\x53\x59\x55",
    "\x8C\x8F\x19\x70\xDC\x0F\x17\x72\x52\x59\x53",
    "\x0C\x8C\xA7\xC9\xEB\x0D\x9F\x8C\x05",
    "\x84\x6F\xA1\xAB\x88\xCC\xDC\x81\x4B\x26\x1A\x0A",
    "\x44\x8E\x61\x79\xCB\xCE\x10\x94\x51\x55\x57",
    "\x84\x11\xA9\xCB\xED\x7B\xD0\x9B\xAD",
    "\x44\x60\x71\x8A\xEA\x7F\x52\x8C\xAD\x31\x09\x2F\x73\xB5",
    "\x84\x7F\xA1\x1B\xC0\xEB\x5E\x93\x53\xC6\x77\x59\x01",
    "\x84\x7F\xA1\x1B\xC0\xEB\x5E\x43\x09\xCA\x76\x63\x28",
    "\x84\x11\x19\x87\xCA\xBA\x0E\x84\xCF\x49\x6B\xE8\x29",
    "\x44\x8E\x19\x86\xAC\xEA\xD6\x83\x27\x3E\x56",
    "\x44\x8E\x66\xC9\xB1\xF9\x1E\x93\xF1\x48\xF7\x0A",
    "\x8C\x61\x19\xC0\xCA\x7F\x1E\x5C\xD2\x35\xB5\xB0\x0E\x05",
    "\x8C\x1F\x80\xA6\xDB\xF8\x0E\x88\x89\x49\x58\x5D\x01",
    "\x44\x7E\x16\xBA\xD8\x8C\x60\x6A\xB1\x52\xEB\x52\x01",
    "\x44\x8C\x71\x8B\x99\xCC\x80\x34\xEA\xCC\x6A\x25\x9E\x54\x15",
    "\x0C\x6E\x07\xC1\x9B\x9C\x14\x54\x4B\xD2\xE6\x22\xC2\x92\x15",
    "\x44\x6E\x17\xC6\xBA\x9A\xD2\x03\x52\xC2\x77\x91\xAE\x05",
    "\x44\x8C\xA1\xBB\xC6\xFF\x1C\x9C\x72\xBE\x02",
    "\x8C\x8F\x01\x79\x9B\xCE\x10\x8C\x72\x9E\x02",
    "\x8C\x0F\x79\x01\x68\xBD\xD4\x42\x70\x32\xFB\x30\x28",
    "\x8C\x8F\x01\x90\xAC\xBA\x92\x94\x11\x39\xB6\x1C\x2A",
};

}  // namespace

std::optional<int32_t> FindPresetGradient(WStringView colors) {
    const auto preset = std::ranges::find(kPresetGradients, colors);
    if (preset == std::end(kPresetGradients))
        return std::nullopt;
    return static_cast<int32_t>(preset - kPresetGradients);
}

int32_t FindPresetTexture(std::string_view picture) {
    const std::string_view bytes = picture.substr(std::min(kSignatureOffset, picture.size()), kMaxSignatureLength);
    const auto preset = std::ranges::find(kTextureSignatures, bytes.substr(0, bytes.find('\0')));
    return preset != std::end(kTextureSignatures) ? static_cast<int32_t>(preset - kTextureSignatures) + 1 : 0;
}

}  // namespace chart
