/*
 * Feeds KElementDispatcher starts, attributes, contents and ends, and checks which calls reach the
 * handlers. Each handler appends to one log owned by the fixture and makes another of its kind for
 * a child, so the log shows the nesting: "<2+" is a start with attributes, "=" a value and "2>" an
 * end.
 */
#include "base/objects/element_dispatcher.h"

#include <gtest/gtest.h>

namespace {

enum : uint32_t { kTop = 1, kChild, kRefused, kNull };

class Handler : public Implements<IKElementHandler> {
public:
    explicit Handler(std::string& log) : log_(log) {}

    HRESULT StartElement(uint32_t id, IKAttributes* attributes) override {
        return Log("<" + std::to_string(id) + (attributes->Count() ? "+" : ""));
    }
    HRESULT SetValue(VARIANT*) override { return Log("="); }
    HRESULT EndElement(uint32_t id) override { return Log(std::to_string(id) + ">"); }
    HRESULT EnterSubElement(uint32_t id, IKElementHandler** child) override {
        // The two ways to turn a child down: kRefused fails although it hands out a handler, kNull
        // succeeds without one.
        if (id != kNull)
            rud::MakeObject<Handler>(log_).CopyTo(child);
        return id == kRefused ? E_FAIL : S_OK;
    }

private:
    HRESULT Log(const std::string& event) {
        log_ += event + ' ';
        return S_OK;
    }

    std::string& log_;
};

struct OneAttribute : KROAttributes {
    uint32_t Count() override { return 1; }
    HRESULT GetAt(uint32_t, uint32_t*, VARIANT**) override { return E_NOTIMPL; }
    int32_t Find(uint32_t, VARIANT**) override { return -1; }
};

class ElementDispatcher : public testing::Test {
protected:
    void SetUp() override { dispatcher->SetRootHandler(kTop, rud::MakeObject<Handler>(log).Get()); }
    void TearDown() override {
        // Released before the count is taken, so that any handler it failed to let go shows up.
        dispatcher.Reset();
        EXPECT_EQ(GetObjectCount(), 0);
    }

    // Handlers keep a reference to this string, so it is declared before the dispatcher and
    // outlives it.
    std::string log;
    KComPtr<KElementDispatcher> dispatcher = rud::MakeObject<KElementDispatcher>();
};

TEST_F(ElementDispatcher, HoldsAStartBackUntilItsAttributesAreKnown) {
    OneAttribute attributes;
    EXPECT_EQ(dispatcher->StartElement(kChild), E_UNEXPECTED);
    dispatcher->StartElement(kTop);
    // The start of the child shows that kTop has no attributes, so "<1" goes out; the child's own
    // start then waits for the Attributes call.
    dispatcher->StartElement(kChild);
    dispatcher->Attributes(&attributes);
    dispatcher->Content(nullptr);
    dispatcher->EndElement(kChild);
    dispatcher->EndElement(kTop);
    EXPECT_EQ(dispatcher->EndElement(kTop), E_UNEXPECTED);
    EXPECT_EQ(log, "<1 <2+ = 2> 1> ");
}

TEST_F(ElementDispatcher, TheEndOfARefusedChildLeavesItsParentOpen) {
    dispatcher->StartElement(kTop);
    dispatcher->StartElement(kChild);
    dispatcher->EndElement(kChild);
    for (const uint32_t id : {kRefused, kNull}) {
        EXPECT_TRUE(FAILED(dispatcher->StartElement(id)));
        EXPECT_EQ(dispatcher->EndElement(id), E_UNEXPECTED);
    }
    // No "1>" appears: the end of a refused child was not taken for the end of kTop.
    EXPECT_EQ(log, "<1 <2 2> ");
}

TEST_F(ElementDispatcher, ANewRootDropsWhatWasOpen) {
    dispatcher->StartElement(kTop);
    dispatcher->StartElement(kChild);
    dispatcher->SetRootHandler(kTop, nullptr);
    // Only the dispatcher itself is left; the handlers of both open elements are gone.
    EXPECT_EQ(GetObjectCount(), 1);
    EXPECT_EQ(dispatcher->EndElement(kChild), E_UNEXPECTED);
    EXPECT_EQ(dispatcher->StartElement(kTop), E_UNEXPECTED);
}

}  // namespace
