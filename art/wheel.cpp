// stub
#include "art/jobs.h"
namespace art {
void addWheelJobs(JobList&) {}
}
