#include "mirel/model/objective.h"

#include "corvu/foundation/text/messages.h"
#include "mirel/res/model_texts.h"

CString GetObjectiveName(int objective)
{
    return Corvu::AfxString(IDS_OBJECTIVE_RUNNING_TIME + unsigned(objective));
}
