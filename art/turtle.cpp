// stub
#include "art/jobs.h"
namespace art {
void addTurtleJobs(JobList&) {}
}
