// The ink component is no part of this system, so this program brings a library loader with a stand-in for it.

#include "import/drawing/shapes/properties/ink_strokes.h"

#include <cstring>

#include "import/drawing/drawing_stream.h"
#include "nvo/library.h"
#include "win32/ink.h"

namespace {

// Decides whether the loader below finds the ink library. A test may clear it, and the fixture
// sets it again for the next one.
bool isInstalled = false;
// Loads not yet matched by a free. Its address also serves as the library handle.
int openLibraries = 0;

// Its serialized form is just the points of one stroke. It has no pen tip or raster operation to report.
class Ink : public Implements<IClassFactory, IInkDisp>,
            public IInkStrokes,
            public IInkStrokeDisp,
            public IInkDrawingAttributes {
public:
    // Several bases declare the IUnknown methods, so one override settles which is meant. AddRef
    // and Release stay pure for the derived type that MakeComObject has to create.
    HRESULT QueryInterface(const IID& iid, void** object) override { return Implements::QueryInterface(iid, object); }
    ULONG AddRef() override = 0;
    ULONG Release() override = 0;

    // The class factory is itself the ink object, so creating an instance is just another query on
    // it.
    HRESULT CreateInstance(IUnknown*, const IID& iid, void** object) override { return QueryInterface(iid, object); }
    HRESULT Load(const VARIANT& data) override {
        points_ = data.parray->bytes;
        // Bytes that do not make whole points are refused, which is how the test of damaged ink
        // gets its failure.
        return points_.size() % sizeof(ov::ShapePoint) == 0 ? S_OK : E_INVALIDARG;
    }
    // One object plays the ink, its strokes, the single stroke and the pen; index and range
    // arguments are therefore ignored.
    HRESULT get_Strokes(IInkStrokes** strokes) override { return host::HandOut(this, strokes); }
    HRESULT Item(LONG, IInkStrokeDisp** stroke) override { return host::HandOut(this, stroke); }
    HRESULT GetPoints(LONG, LONG, VARIANT* points) override {
        const Variant array(points_);
        // The caller gets a copy of its own, as the local variant is gone on return.
        return VariantCopy(points, &array);
    }
    HRESULT get_DrawingAttributes(IInkDrawingAttributes** pen) override { return host::HandOut(this, pen); }

    HRESULT get_AntiAliased(VARIANT_BOOL* value) override { return host::Assign(*value, VARIANT_TRUE); }
    HRESULT get_FitToCurve(VARIANT_BOOL* value) override { return host::Assign(*value, VARIANT_FALSE); }
    HRESULT get_Color(COLORREF* value) override { return host::Assign(*value, RGB(1, 2, 3)); }
    HRESULT get_Height(float* value) override { return host::Assign(*value, 1.0f); }
    HRESULT get_Width(float* value) override { return host::Assign(*value, 2.0f); }
    HRESULT get_Transparency(LONG* value) override { return host::Assign(*value, 9); }
    HRESULT get_PenTip(LONG*) override { return E_NOTIMPL; }
    HRESULT get_RasterOperation(LONG*) override { return E_NOTIMPL; }

private:
    std::vector<BYTE> points_;
};

HRESULT GetClassObject(const CLSID& classId, const IID& iid, void** object) {
    // The temporary pointer lets go at the end of the statement; the reference taken by
    // QueryInterface keeps the object alive.
    return classId == CLSID_InkDisp ? MakeComObject<Ink>()->QueryInterface(iid, object) : E_FAIL;
}

class InkStream : public DrawingStream {
protected:
    InkStream() { isInstalled = true; }
    // Runs before the members of the base are destroyed, so the library must be released by then,
    // while book and stream still exist.
    ~InkStream() override { EXPECT_EQ(openLibraries, 0); }

    const host::Shape& AddInk(const std::string& source) {
        return AddShape({{Id::Ink, {{Id::InkData, Kept(source)}}}});
    }

    // The bytes before the serialized ink. Their content does not matter here, but data shorter
    // than this is no ink.
    const std::string prefix_ = std::string(20, '-');
};

TEST_F(InkStream, StrokeBecomesAPointBuffer) {
    const host::Shape& shape = AddInk(prefix_ + std::string(24, '\1'));
    const auto buffer = ValueOf<std::vector<uint8_t>>(shape, Property::InkPoints).value();
    // Ten words of header, then 24 bytes of points as six words, then two zeros. Among the header
    // are transparency 9, height 1.0f as 0x3F800000, width 2.0f as 0x40000000, the colour with red
    // lowest, and 3, the number of points in 24 bytes.
    std::array<uint32_t, 18> words;
    ASSERT_EQ(buffer.size(), sizeof words);
    std::memcpy(words.data(), buffer.data(), sizeof words);
    constexpr uint32_t kOnes = 0x01010101;
    EXPECT_THAT(words, testing::ElementsAre(1, UINT32_MAX, 0, 9, 0, 1, 0x3F800000, 0x40000000, 0x030201, 3, kOnes,
                                            kOnes, kOnes, kOnes, kOnes, kOnes, 0, 0));
    EXPECT_EQ(ValueOf(shape, Property::LockText), 1);
}

TEST_F(InkStream, ShapeStaysWhenTheInkCannotBeRead) {
    // LockText is set along with the ink, as the test above shows, so its absence tells that no
    // ink was taken.
    const auto hasInk = [](const host::Shape& shape) { return ValueOf(shape, Property::LockText).has_value(); };
    // Three failures in turn: too short for the prefix, seven bytes that Load refuses, and sound
    // data with no library to read it. AddShape still expects S_OK each time.
    EXPECT_FALSE(hasInk(AddInk("short")));
    EXPECT_FALSE(hasInk(AddInk(prefix_ + "damaged")));
    isInstalled = false;
    EXPECT_FALSE(hasInk(AddInk(prefix_ + std::string(8, '\1'))));
}

}  // namespace

HMODULE _Xloadlibrary(const char16_t* name, DWORD) {
    if (!isInstalled || WStringView(name) != u"inkobj.dll")
        return nullptr;
    ++openLibraries;
    // Any non-null value would do as a handle, since nothing here reads through it.
    return reinterpret_cast<HMODULE>(&openLibraries);
}

HRESULT _Xgetprocaddr(HMODULE, const char* name, void** address) {
    *address = std::string_view(name) == "DllGetClassObject" ? reinterpret_cast<void*>(GetClassObject) : nullptr;
    return *address ? S_OK : E_FAIL;
}

void _Xfreelibrary(HMODULE) {
    // The handle can be ignored because just one library is ever handed out.
    --openLibraries;
}
