// stub
#include "art/jobs.h"
namespace art {
void addUiJobs(JobList&) {}
}
