#pragma once

#include "host/chart/part.h"
#include "ov/chart_axes.h"

namespace host::chart {

// The primary and the secondary axes. Charts are flat, so neither group has a series axis.
class Axes final : public ChartObject<IKChartAxes> {
public:
    using ChartObject::ChartObject;

    HRESULT GetAxisGroup(ov::AxisGroupId id, IKAxisGroup** group) override;

    // The field "axes", with those that were asked for.
    void Write(JsonWriter& json) const;

private:
    class Group final : public ChartObject<IKAxisGroup> {
    public:
        using ChartObject::ChartObject;

        HRESULT GetAxis(ov::AxisType type, IKChartAxis** axis) override;

        std::map<ov::AxisType, std::unique_ptr<Part>> axes;
    };

    Group primary_{GetOwner()};
    Group secondary_{GetOwner()};
};

}  // namespace host::chart
