#include "state/disposal.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kob {
namespace {

bool isContainer(const QJsonValue& value)
{
    return value.isArray() || value.isObject();
}

} // namespace

void Disposal::letGo(QJsonValue value)
{
    if (!isContainer(value))
        return;
    held_.push_back(std::move(value));
    if (!next_.pending())
        next_ = clock_.inNextFrame(*this, [this] { freeSome(); });
}

void Disposal::freeSome()
{
    for (int freed = 0; freed < kPerFrame && !held_.empty(); ++freed) {
        const QJsonValue value = std::move(held_.back());
        held_.pop_back();
        // Its parts are held on their own, so that dropping it frees it alone. Strings and numbers lie
        // within their container, and go with it.
        if (value.isArray()) {
            const QJsonArray array = value.toArray();
            for (const QJsonValue& part : array)
                if (isContainer(part))
                    held_.push_back(part);
        } else {
            const QJsonObject object = value.toObject();
            for (auto part = object.constBegin(); part != object.constEnd(); ++part)
                if (isContainer(part.value()))
                    held_.push_back(part.value());
        }
    }
    if (!held_.empty())
        next_ = clock_.inNextFrame(*this, [this] { freeSome(); });
}

} // namespace kob
