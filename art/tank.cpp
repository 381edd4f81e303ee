// stub
#include "art/jobs.h"
namespace art {
void addTankJobs(JobList&) {}
}
