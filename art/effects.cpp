// stub
#include "art/jobs.h"
namespace art {
void addEffectJobs(JobList&) {}
}
