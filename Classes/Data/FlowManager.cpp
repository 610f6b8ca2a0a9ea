/*
 * Keeps one counter for each tag in a map over the save's rows. Load has to run before the first
 * mark, or a tag already saved would get a second row.
 */
#include "Classes/Data/FlowManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/Registry.h"

using QVLib::cBasicString;

void cFlowManager::Load()
{
    _Flows.clear();
    for (const auto& row : cData::Instance()->Fetch<cFlowSO>())
        _Flows.insert(row->GetTag(), std::make_shared<cFlow>(row));
}

std::shared_ptr<cFlow> cFlowManager::FindFlow(const cBasicString& tag) const
{
    return FindShared(_Flows, tag);
}

bool cFlowManager::MarkTag(const cBasicString& tag)
{
    const auto flow = _Flows.contains(tag) ? FindFlow(tag) : AddFlow(tag);
    if (!flow)
        return false;

    flow->MarkTag();
    cData::Instance()->SaveAction({flow->GetRow()});
    return true;
}

std::shared_ptr<cFlow> cFlowManager::AddFlow(const cBasicString& tag)
{
    const auto row = cData::Instance()->CreateStorageObject<cFlowSO>();
    // Without a row the tag stays out of the map, and MarkTag returns false.
    if (!row)
        return nullptr;

    row->SetTag(tag);
    return _Flows[tag] = std::make_shared<cFlow>(row);
}
