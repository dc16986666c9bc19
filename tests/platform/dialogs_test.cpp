#include "platform/dialogs.h"
#include "platform/area_trabalho.h"
#include "platform/impressora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

using namespace korv;

namespace {

Mensagem pergunta(const char *texto, Botoes b = Botoes::SimNao) {
    return Mensagem{QString::fromUtf8(texto), b, Icone::Pergunta, QString()};
}

// A Yes/No box presses "Sim" on Enter, as the system's questions give it
// (the delete questions of the administrator and carrier registers say so
// in as many words); only the repair runner's own question, which rewrites
// other modules' rows, offers "Não".
TEST(Dialogos, PerguntaTemSimComoPadraoSalvoADaRotinaDeReparo) {
    struct Caso {
        const char *texto;
        Botoes botoes;
        Resposta padrao;
    } casos[] = {
        {"DESEJA REALMENTE EXCLUIR ESTA ADMINISTRADORA ?", Botoes::SimNao, Resposta::Sim},
        {"DESEJA REALMENTE EXCLUIR ESTA TRANSPORTADORA DO CADASTRO ?", Botoes::SimNao, Resposta::Sim},
        {"Deseja Realmente Excluir esse cliente ?", Botoes::SimNao, Resposta::Sim},
        {"DESEJA REALMENTE EXLUIR ESTE BAIRRO ?", Botoes::SimNao, Resposta::Sim},
        {"CONFIRMA A EXCLUSÃO DESSA MENSAGEM?", Botoes::SimNaoCancelar, Resposta::Sim},
        {"DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ?", Botoes::SimNao, Resposta::Sim},
        {"DESEJA REALMENTE BLOQUEAR A SENHA DESTE USUARIO  ?", Botoes::SimNao, Resposta::Sim},
        {"DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?", Botoes::SimNao, Resposta::Sim},
        {"LINHAS SELECIONADAS: 3\n\nDESEJA EXECUTAR A ROTINA ?", Botoes::SimNao, Resposta::Nao},
        {"REGISTRO EXCLUIDO !", Botoes::Ok, Resposta::Ok},
    };
    for (const Caso &c : casos) EXPECT_EQ(respostaPadrao(pergunta(c.texto, c.botoes)), c.padrao) << c.texto;
}

// The real box, answered by pressing Enter on whatever it has as default.
TEST(Dialogos, CaixaRealEmPortuguesComSimPadrao) {
    ASSERT_TRUE(instalarTraducaoQt());
    struct Caso {
        const char *texto;
        Resposta resposta;
    } casos[] = {
        {"DESEJA REALMENTE EXCLUIR ESTA ADMINISTRADORA ?", Resposta::Sim},
        {"LINHAS SELECIONADAS: 3\n\nDESEJA EXECUTAR A ROTINA ?", Resposta::Nao},
    };
    for (const Caso &c : casos) {
        QString sim, nao;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            sim = box->button(QMessageBox::Yes)->text();
            nao = box->button(QMessageBox::No)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        DialogsReais reais;
        EXPECT_EQ(reais.mensagem(pergunta(c.texto)), c.resposta) << c.texto;
        EXPECT_EQ(QString(sim).remove(QLatin1Char('&')), QStringLiteral("Sim"));
        EXPECT_EQ(QString(nao).remove(QLatin1Char('&')), QStringLiteral("Não"));
    }
}

// The real printer dialog of a computer with no printer: it offers a new
// file of the documents folder each time, so no print takes the place of an
// earlier one, and the document goes into the file it showed.
TEST(Dialogos, ImpressoraSemImpressoraOfereceUmArquivoNovoNosDocumentos) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this computer has a printer";
    QTemporaryDir documentos;
    setPastaDocumentos(documentos.path());
    DialogsReais reais;
    QStringList oferecidos;
    for (int vez = 0; vez < 2; ++vez) {
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            auto *arquivo = dlg->findChild<QLineEdit *>(QStringLiteral("filename"));
            ASSERT_NE(arquivo, nullptr);
            oferecidos << arquivo->text();
            dlg->accept();
        });
        EXPECT_EQ(reais.escolherImpressora(QString(), nullptr), QStringLiteral("PDF"));
        esquecerArquivosPdf();
        {
            ImpressoraQt impressora(QStringLiteral("PDF"));
            impressora.Print(QStringLiteral("RELATORIO"));
            impressora.EndDoc();
        }
        ASSERT_EQ(arquivosPdfGravados().size(), 1);
        EXPECT_EQ(arquivosPdfGravados().first(), oferecidos.value(vez));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(oferecidos.size(), 2);
    for (const QString &f : oferecidos) {
        EXPECT_EQ(QFileInfo(f).absolutePath(), QFileInfo(documentos.path()).absoluteFilePath()) << f.toStdString();
        EXPECT_TRUE(QFileInfo(f).fileName().startsWith(QStringLiteral("KORVANDE_"))) << f.toStdString();
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    }
    EXPECT_NE(oferecidos[0], oferecidos[1]);
    setPastaDocumentos(QString());
}

}  // namespace
