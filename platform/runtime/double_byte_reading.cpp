#include "double_byte_reading.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <vector>

#include "win32/code_page.h"

namespace {

constexpr UINT kKorean = 949;
constexpr UINT kTraditionalChinese = 950;

// How much a character tells: one in frequent use in its script, one of the script's ordinary set, or one that its code
// page has but that text seldom needs.
enum class Use { Invalid, Rare, Common, Frequent };

struct Character {
    Use use;
    size_t length;
};

bool In(unsigned char byte, unsigned char first, unsigned char last) {
    return byte >= first && byte <= last;
}

// The byte after the lead, or 0 when there is none; 0 is never a trail byte.
unsigned char TrailOf(std::string_view text) {
    return text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
}

// Kana are the most frequent characters of Japanese text, then the first level of kanji and the full-width signs,
// letters and digits. Half-width kana are single bytes, and seldom used.
Character ReadShiftJis(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (In(lead, 0xA1, 0xDF))
        return {Use::Rare, 1};
    const unsigned char trail = TrailOf(text);
    if (!(In(lead, 0x81, 0x9F) || In(lead, 0xE0, 0xFC)) || !(In(trail, 0x40, 0x7E) || In(trail, 0x80, 0xFC)))
        return {Use::Invalid, 1};
    const unsigned code = lead << 8 | trail;
    if ((code >= 0x829F && code <= 0x82F1) || (code >= 0x8340 && code <= 0x8396))
        return {Use::Frequent, 2};
    const bool isCommon = lead == 0x81 || (code >= 0x824F && code <= 0x829A) || (code >= 0x889F && code <= 0x9872);
    return {isCommon ? Use::Common : Use::Rare, 2};
}

// The first level of hanzi, and the rows of signs and full-width forms.
Character ReadGbk(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const unsigned char trail = TrailOf(text);
    if (!In(lead, 0x81, 0xFE) || !(In(trail, 0x40, 0x7E) || In(trail, 0x80, 0xFE)))
        return {Use::Invalid, 1};
    const bool isCommon = (In(lead, 0xB0, 0xD7) || In(lead, 0xA1, 0xA3)) && In(trail, 0xA1, 0xFE);
    return {isCommon ? Use::Common : Use::Rare, 2};
}

// The hangul syllables of the national set, and its rows of signs and full-width forms. Hanja and the syllables that
// the code page adds are rare in text.
Character ReadKorean(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const unsigned char trail = TrailOf(text);
    if (!In(lead, 0x81, 0xFE) || !(In(trail, 0x41, 0x5A) || In(trail, 0x61, 0x7A) || In(trail, 0x81, 0xFE)))
        return {Use::Invalid, 1};
    const bool isCommon = (In(lead, 0xB0, 0xC8) || In(lead, 0xA1, 0xA3)) && In(trail, 0xA1, 0xFE);
    return {isCommon ? Use::Common : Use::Rare, 2};
}

// The frequently used hanzi and the signs; the less frequent hanzi follow them.
Character ReadBig5(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const unsigned char trail = TrailOf(text);
    if (!In(lead, 0xA1, 0xF9) || !(In(trail, 0x40, 0x7E) || In(trail, 0xA1, 0xFE)))
        return {Use::Invalid, 1};
    const unsigned code = lead << 8 | trail;
    const bool isCommon = (code >= 0xA440 && code <= 0xC67E) || (code >= 0xA140 && code <= 0xA3BF);
    return {isCommon ? Use::Common : Use::Rare, 2};
}

// Some of the most frequent characters of each script, enough to tell apart readings whose characters are all in
// ordinary use. The rest of a script's ordinary set counts as common.
constexpr std::u16string_view kFrequentHangul =
    u"이다는의에고하가을를한로서지기리자사도수대시나어인일정적부주"
    u"아전국제해상보장성만소여있그게것으들면과라우요모문무오원비구"
    u"회위유마명계합금액번호날짜년월름학생신내용품목표총관경연실동"
    u"중조간산발업개화세래체방공분결입출력행단격량처담당직급태완료"
    u"확등록삭검색저취닫선택없음예니남녀럼까터와께했습데며큼뿐밖안"
    u"못잘더또및즉곧약운영거규객민락휴폰팩스메홈페편군읍층칭종류할"
    u"율증견납잔환본점차";
constexpr std::u16string_view kFrequentSimplified =
    u"的一是不了在人有我他这个们中来上大为和国地到以说时要就出会可"
    u"也你对生能而子那得于着下自之年过发后作里用道行所然家种事成方"
    u"多经么去法学如都同现当没动面起看定天分还进好小部其些主样理心"
    u"她本前开但因只从想实日军者意无力它与长把机十民第公此已工使情"
    u"明性知全三又关点正业外将两高间由问很最重并物手应战向头文体政"
    u"美相见被利什二等产或新己制身果加西月话合回特代内信表化老给世"
    u"位次度门任常先海通教儿原东声提立及比员解水名真论处走义各入几"
    u"口认条平系气题活更别打女变四神总何电数安少报才结反受目太量再"
    u"感建务做接必场件计管期市直资命山金指许统区保至队形社便空决治"
    u"展科司五基书非则白界达光放强即像难且权思王象完设式色路记南品"
    u"住告类求据程北边张该交规万取格望觉术领共确传师观清今切院让识"
    u"候带导争运步改收根干造言联持组每济车亲极林服快办议往元英士证"
    u"近失转夫令准布始存未远台单影具字爱流备连调深商算质团集百需价"
    u"花华城石级整府离况请技际约示复病息究线似官火断精满支视消越器"
    u"容照须九增研写称企八功包片史委查轻易早除农找装广显标谈图念六"
    u"引历首医局专费号另周较注语考落青随选列武红响推势参希古众构房"
    u"半节土投某案黑维划致律足态护七兴验责营星姓额编址序码账款税率"
    u"型客户供项职奖龄";
constexpr std::u16string_view kFrequentTraditional =
    u"的一是不了在人有我他這個們中來上大為和國地到以說時要就出會可"
    u"也你對生能而子那得於著下自之年過發後作裡用道行所然家種事成方"
    u"多經麼去法學如都同現當沒動面起看定天分還進好小部其些主樣理心"
    u"她本前開但因只從想實日軍者意無力它與長把機十民第公此已工使情"
    u"明性知全三又關點正業外將兩高間由問很最重並物手應戰向頭文體政"
    u"美相見被利什二等產或新己制身果加西月話合回特代內信表化老給世"
    u"位次度門任常先海通教兒原東聲提立及比員解水名真論處走義各入幾"
    u"口認條平系氣題活更別打女變四神總何電數安少報才結反受目太量再"
    u"感建務做接必場件計管期市直資命山金指許統區保至隊形社便空決治"
    u"展科司五基書非則白界達光放強即像難且權思王象完設式色路記南品"
    u"住告類求據程北邊張該交規萬取格望覺術領共確傳師觀清今切院讓識"
    u"候帶導爭運步改收根幹造言聯持組每濟車親極林服快辦議往元英士證"
    u"近失轉夫令準布始存未遠台單影具字愛流備連調深商算質團集百需價"
    u"花華城石級整府離況請技際約示復病息究線似官火斷精滿支視消越器"
    u"容照須九增研寫稱企八功包片史委查輕易早除農找裝廣顯標談圖念六"
    u"引歷首醫局專費號另周較注語考落青隨選列武紅響推勢參希古眾構房"
    u"半節土投某案黑維劃致律足態護七興驗責營星姓額編址序註碼賬款稅"
    u"率型客戶供項職獎齡";

struct Script {
    UINT codePage;
    Character (*read)(std::string_view text);
    // Where the read function cannot tell the frequent characters itself.
    std::u16string_view frequent;
    // Of the characters of a text in the script: the shares of the frequent ones, the common ones and the rare ones,
    // and how many different characters each common and rare kind holds.
    double frequentShare;
    double commonShare;
    double rareShare;
    double frequentCount;
    double commonCount;
    double rareCount;
};

const Script kScripts[] = {
    {CP_SHIFT_JIS, ReadShiftJis, {}, 0.45, 0.53, 0.02, 169, 3215, 3700},
    {CP_GBK, ReadGbk, kFrequentSimplified, 0.80, 0.19, 0.01, kFrequentSimplified.size(), 4037, 17800},
    {kKorean, ReadKorean, kFrequentHangul, 0.60, 0.39, 0.01, kFrequentHangul.size(), 2632, 14000},
    {kTraditionalChinese, ReadBig5, kFrequentTraditional, 0.78, 0.20, 0.02, kFrequentTraditional.size(), 5809, 7650},
};

std::bitset<0x10000> SetOf(std::u16string_view characters) {
    std::bitset<0x10000> set;
    for (const char16_t character : characters)
        set.set(character);
    return set;
}

bool IsFrequent(const Script& script, char16_t character) {
    static const auto kFrequentSets = [] {
        std::array<std::bitset<0x10000>, std::size(kScripts)> sets;
        for (size_t i = 0; i < sets.size(); ++i)
            sets[i] = SetOf(kScripts[i].frequent);
        return sets;
    }();
    return kFrequentSets[&script - kScripts][character];
}

// Whether every byte outside ASCII belongs to a character of the code page's form, before anything is converted.
bool HasTheForm(const Script& script, std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const Character character = script.read(text.substr(at));
        if (character.use == Use::Invalid)
            return false;
        at += character.length;
    }
    return true;
}

bool IsAsciiLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

struct Weighing {
    // The log of the chance that text in the script is these characters.
    double likelihood = 0;
    size_t characters = 0;
    size_t common = 0;
    size_t frequent = 0;
    // Characters that follow an ASCII letter of their own, as an accent in a word does.
    size_t glued = 0;
    std::vector<unsigned> distinct;
};

// Nothing when the bytes are not text of the code page. The converter decides what is valid; the ranges above only
// weigh it.
std::optional<Weighing> Weigh(const Script& script, std::string_view text) {
    if (!HasTheForm(script, text))
        return std::nullopt;
    const std::optional<std::u16string> wide = MultiByteToWideChar(script.codePage, text);
    if (!wide)
        return std::nullopt;
    Weighing weighing;
    size_t unit = 0;
    size_t afterCharacter = 0;
    for (size_t at = 0; at < text.size(); ++unit) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        Character character = script.read(text.substr(at));
        if (character.use == Use::Invalid || unit >= wide->size() || (*wide)[unit] == u'\uFFFD')
            return std::nullopt;
        if (character.use == Use::Common && IsFrequent(script, (*wide)[unit]))
            character.use = Use::Frequent;
        const double chance = character.use == Use::Frequent ? script.frequentShare / script.frequentCount
                              : character.use == Use::Common ? script.commonShare / script.commonCount
                                                             : script.rareShare / script.rareCount;
        weighing.likelihood += std::log(chance);
        ++weighing.characters;
        weighing.common += character.use != Use::Rare;
        weighing.frequent += character.use == Use::Frequent;
        weighing.glued += at > 0 && at != afterCharacter && IsAsciiLetter(text[at - 1]);
        if (std::ranges::find(weighing.distinct, (*wide)[unit]) == weighing.distinct.end() &&
            weighing.distinct.size() < 2)
            weighing.distinct.push_back((*wide)[unit]);
        at += character.length;
        afterCharacter = at;
    }
    // Each character was one unit; anything else means that the two did not walk in step.
    if (unit != wide->size())
        return std::nullopt;
    return weighing;
}

bool IsPlausible(const Script& script, const Weighing& weighing, bool isStrict) {
    constexpr size_t kCommonPercent = 75;
    if (!isStrict)
        return weighing.common > 0 && weighing.common * 100 >= weighing.characters * kCommonPercent;
    const size_t strong = script.frequent.empty() ? weighing.common : weighing.frequent;
    return strong == weighing.characters && weighing.distinct.size() >= 2 && weighing.glued == 0;
}

}  // namespace

std::optional<UINT> LikeliestDoubleByteReading(std::string_view text, bool isStrict) {
    std::optional<UINT> likeliest;
    double best = 0;
    for (const Script& script : kScripts) {
        const std::optional<Weighing> weighing = Weigh(script, text);
        if (!weighing || !IsPlausible(script, *weighing, isStrict))
            continue;
        if (!likeliest || weighing->likelihood > best) {
            likeliest = script.codePage;
            best = weighing->likelihood;
        }
    }
    return likeliest;
}
