#pragma once

#include "Classes/Data/Flow.h"

/// Keeps the flow script's counters, saving each mark at once.
class cFlowManager
{
public:
    void Load();

    /// Empty for a tag that was never marked.
    std::shared_ptr<cFlow> FindFlow(const QVLib::cBasicString& tag) const;
    bool MarkTag(const QVLib::cBasicString& tag);

private:
    std::shared_ptr<cFlow> AddFlow(const QVLib::cBasicString& tag);

    QVLib::cHashMap<QVLib::cBasicString, std::shared_ptr<cFlow>> _Flows;
};
