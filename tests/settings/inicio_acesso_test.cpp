// The start of the access registers and of the two session screens of the
// login road: a failure while the screen identifies itself is reported
// under the screen's own code for that routine.
#include "configuracoes_fixture.h"
#include "session/rcfi_log.h"
#include "session/senha_atualiza.h"
#include "session/senha_cadastro.h"
#include "session/usuario_cadastro.h"
#include "settings/computador_tela.h"
#include "settings/supervisor_painel.h"

#include <QFile>

using namespace korv;
using korv::teste::ConfiguracoesTeste;

namespace {

class InicioAcesso : public ConfiguracoesTeste {
protected:
    // The catalogue's connection drops and cannot be opened again while `f` runs.
    void semCatalogo(const std::function<void()> &f) {
        QFile ini(pasta.filePath(QStringLiteral("KORVANDE18_DOC.INI")));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        const QByteArray texto = ini.readAll();
        ini.close();
        CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
        ASSERT_TRUE(CONEXAO_ABERTA);
        CONEXAO_BANCO->db().close();
        FECHAR_CONEXAO();
        ini.remove();
        f();
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(texto);
    }
};

template <class T>
void abrir() {
    tela<T>();
}

TEST_P(InicioAcesso, FalhaAoIdentificarVaiAoRelatorioComOCodigoDaTela) {
    const struct {
        const char *tela;
        void (*abrir)();
        const char *codigo;
    } casos[] = {
        {"SIS_FRMCADASTRO_SENHA", abrir<SIS_FRMCADASTRO_SENHA>, "S096001"},
        {"SIS_FRMCADASTRO_USUARIO", abrir<SIS_FRMCADASTRO_USUARIO>, "S002001"},
        {"SIS_FRMCADASTRO_COMPUTADOR", abrir<SIS_FRMCADASTRO_COMPUTADOR>, "S481002"},
        {"SIS_FRMATUALIZA_SENHA", abrir<SIS_FRMATUALIZA_SENHA>, "S-0482-00001"},
        {"SIS_FRMRCFI_LOG", abrir<SIS_FRMRCFI_LOG>, "S-0483-00001"},
        {"SIS_FRMSUPERVISOR", abrir<SIS_FRMSUPERVISOR>, "S113001"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tela);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        dlg->limpar();
        semCatalogo([&] { EXPECT_THROW(c.abrir(), ProgramaEncerrado); });
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(c.codigo));
        EXPECT_EQ(ROTINA_ERRO, QStringLiteral("IDENTIFICAR_FORMULARIO"));
        ASSERT_FALSE(dlg->textos().isEmpty());
        EXPECT_TRUE(dlg->textos().first().contains(QStringLiteral(" CODIGO ") + QString::fromLatin1(c.codigo) +
                                                   QStringLiteral(" -IDENTIFICAR_FORMULARIO#")))
            << dlg->textos().first().toStdString();
    }
    // With the catalogue back, every screen starts and identifies itself.
    dlg->limpar();
    EXPECT_EQ(tela<SIS_FRMCADASTRO_SENHA>().LBLCFS, "96");
    EXPECT_EQ(tela<SIS_FRMCADASTRO_COMPUTADOR>().LBLCFS, "481");
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
}

}  // namespace

KORV_NOS_DOIS_MOTORES(InicioAcesso);
