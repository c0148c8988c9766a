/*
 * Implements the list of ranges over a vector, behind MakeRangeList, so that callers see only the
 * interface. Indexes start at 0; GetAt and SetAt refuse a null range or an index outside the list,
 * and only Add makes it longer.
 */
#include "host/services/range_list.h"

#include <utility>

namespace host {
namespace {

class Ranges : public Implements<RangeList> {
public:
    explicit Ranges(std::vector<RangeRef> ranges) : ranges_(std::move(ranges)) {}

    int Count() override { return static_cast<int>(ranges_.size()); }

    HRESULT GetAt(int index, RangeRef* range) override {
        // Has must come before the cast, which would turn -1 into a huge index.
        return range && Has(index) ? Assign(*range, ranges_[static_cast<size_t>(index)]) : E_INVALIDARG;
    }

    HRESULT SetAt(int index, const RangeRef* range) override {
        return range && Has(index) ? Assign(ranges_[static_cast<size_t>(index)], *range) : E_INVALIDARG;
    }

    HRESULT Add(const RangeRef* range) override {
        if (!range)
            return E_INVALIDARG;
        ranges_.push_back(*range);
        return S_OK;
    }

private:
    bool Has(int index) { return 0 <= index && index < Count(); }

    std::vector<RangeRef> ranges_;
};

}  // namespace

KComPtr<RangeList> MakeRangeList(std::vector<RangeRef> ranges) {
    return MakeComObject<Ranges>(std::move(ranges));
}

}  // namespace host
