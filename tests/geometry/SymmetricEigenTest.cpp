// Eigen decomposition of symmetric matrices: order, unit eigenvectors, fixed orientation.
#include "geometry/SymmetricEigen.h"

#include <Eigen/LU>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// Increasing eigenvalues whose unit eigenvectors form a rotation and rebuild the matrix.
void ExpectDecomposes(const Eigen::MatrixXd& matrix) {
    Eigen::VectorXd values;
    Eigen::MatrixXd vectors;
    // A failed ASSERT leaves only this helper, so the checks below never read an unfilled result,
    // while the calling test goes on to its next matrix.
    ASSERT_TRUE(DecomposeSymmetric(matrix, values, vectors));
    ASSERT_EQ(values.size(), matrix.rows());
    for (Eigen::Index i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i - 1], values[i]);
    const Eigen::MatrixXd identity = Eigen::MatrixXd::Identity(matrix.rows(), matrix.cols());
    EXPECT_TRUE((vectors.transpose() * vectors).isApprox(identity, 1e-10));
    // Orthonormal columns alone allow a determinant of 1 or -1; this line rules out the mirrored
    // set.
    EXPECT_NEAR(vectors.determinant(), 1.0, 1e-10);
    EXPECT_TRUE((vectors * values.asDiagonal() * vectors.transpose()).isApprox(matrix, 1e-10));
}

} // namespace

TEST(SymmetricEigen, EigenvectorsFormARotationWhateverTheOrder) {
    // Sorting the diagonal entries permutes the axes, evenly or oddly.
    ExpectDecomposes(Eigen::Vector3d(3, 1, 2).asDiagonal().toDenseMatrix());
    // Sorting 3, 1, 2 shifts the axes cyclically, an even permutation, but here two entries swap:
    // axis columns merely reordered would have determinant -1, so one must also change sign.
    ExpectDecomposes(Eigen::Vector3d(2, 1, 3).asDiagonal().toDenseMatrix());
    ExpectDecomposes(Eigen::Vector4d(-1, 5, 0, 2).asDiagonal().toDenseMatrix());

    std::mt19937 random(7);
    std::uniform_real_distribution<double> entry(-1.0, 1.0);
    for (int size : {2, 5, 20}) {
        Eigen::MatrixXd m(size, size);
        // Draws the lower triangle and mirrors it, so the matrix is exactly symmetric.
        for (int r = 0; r < size; ++r)
            for (int c = 0; c <= r; ++c)
                m(r, c) = m(c, r) = entry(random);
        SCOPED_TRACE(size);
        ExpectDecomposes(m);
    }
}

TEST(SymmetricEigen, SmallestEigenvalueAndItsVector) {
    Eigen::Matrix2d m;
    // Trace 4 and determinant 3 give the eigenvalues 1 and 3; the vector for 1 runs along (1, -1).
    m << 2, 1, 1, 2;
    Eigen::VectorXd values;
    Eigen::MatrixXd vectors;
    ASSERT_TRUE(DecomposeSymmetric(m, values, vectors));
    EXPECT_NEAR(values[0], 1.0, 1e-12);
    EXPECT_NEAR(values[1], 3.0, 1e-12);
    // The vector's sign is free, since flipping both columns still leaves a rotation. Only the
    // size and the opposite signs of its entries are checked.
    EXPECT_NEAR(std::abs(vectors(0, 0)), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(vectors(0, 0), -vectors(1, 0), 1e-12);
}

TEST(SymmetricEigen, ZeroMatrixHasZeroValuesAndUnitVectors) {
    Eigen::VectorXd values;
    Eigen::MatrixXd vectors;
    ASSERT_TRUE(DecomposeSymmetric(Eigen::MatrixXd::Zero(4, 4), values, vectors));
    EXPECT_TRUE(values.isZero(0.0));
    EXPECT_NEAR(vectors.col(0).norm(), 1.0, 1e-12);
    EXPECT_NEAR(vectors.determinant(), 1.0, 1e-12);
}

TEST(SymmetricEigen, NotANumberFails) {
    Eigen::MatrixXd m = Eigen::MatrixXd::Identity(3, 3);
    // The bad entry sits on the diagonal, so the matrix has no mismatched pair and only the value
    // itself can cause the failure.
    m(1, 1) = std::nan("");
    Eigen::VectorXd values;
    Eigen::MatrixXd vectors;
    EXPECT_FALSE(DecomposeSymmetric(m, values, vectors));
}
