// The registers query at a large client register: the report chosen
// (report 47, the pending items up to dispatch), which offers the clients
// as the entity kind and fills the entity combo with their names.
#include "relatorios.h"

#include "core/banco.h"
#include "core/busca_nomes.h"
#include "queries/consulta_razao.h"
#include "queries/ligar.h"
#include "reports/common/tela_relatorio.h"
#include "ui/registro_telas.h"
#include "ui/tela.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace korv::bench {

namespace {

void carregarClientes(qint64 n) {
    ligarConsultas();
    // The query's operation and reports in the catalogue, as a start of the
    // program with the queries wired writes them.
    semearCatalogoRelatorio(banco(QStringLiteral("KORVANDE")), perfilConsultaRazao());
    // Its own clients only (head offices and a tenth of branches, no
    // status): the other cases keep clients of their own in the same table.
    if (contar(QStringLiteral("SIS_RS_CLIENTE")) == n &&
        contar(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("IDcRS = 4 AND SPS IS NULL")) == n / 10)
        return;
    // Loaded without the name index's triggers; the index is then made
    // again from the table in one pass, as a first start does.
    for (const char *quando : {"AI", "AD"})
        direto(mariadb ? QStringLiteral("DROP TRIGGER IF EXISTS sis_rs_cliente_nomes_%1").arg(QLatin1String(quando).toString().toLower())
                       : QStringLiteral("DROP TRIGGER IF EXISTS SIS_RS_CLIENTE_TRIGRAMA_%1").arg(QLatin1String(quando)));
    esvaziar(QStringLiteral("SIS_RS_CLIENTE"));
    // Head offices, one in ten a branch (left out of the list).
    encherTabela(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, SIT_REG"),
                 QStringLiteral("CONCAT($R, ' ', $S1, ' ', $S2, ' LTDA ', $I7), CONCAT($S1, ' ', $S2), 1, "
                                "CASE WHEN $I % 10 = 0 THEN 4 ELSE 3 END, 'E'"),
                 n);
    garantirIndicesNomes(banco(QStringLiteral("KORVANDE")));
    direto(mariadb ? QStringLiteral("ANALYZE TABLE SIS_RS_CLIENTE") : QStringLiteral("ANALYZE"));
}

void medirConsulta(qint64, int vezes) {
    auto escolher = [](QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        if (i < 0) falhar(QStringLiteral("sem a escolha ") + texto);
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    const PerfilRelatorio &p = perfilConsultaRazao();
    QString relatorio;
    for (const RelatorioCatalogo &r : p.relatorios)
        if (r.crel == 47) relatorio = r.nome;
    auto fechar = [] {
        delete Global<SIS_FRMCSTA_CADASTRO_RAZAO>::se_existe();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
    };
    const Medida m = medir(
        vezes,
        [&] {
            fechar();
            if (!abrirTela(p.classe)) falhar(QStringLiteral("a consulta não abriu"));
            escolher(tela<SIS_FRMCSTA_CADASTRO_RAZAO>().CMBSEL, p.processos.value(0).second);
        },
        [&] { escolher(tela<SIS_FRMCSTA_CADASTRO_RAZAO>().CMBOPCAO, relatorio); },
        [&] { return tela<SIS_FRMCSTA_CADASTRO_RAZAO>().CMBRAZAOSOCIAL->count(); });
    linha("consulta cadastro razão", QStringLiteral("escolher o relatório 47 (clientes)"), m);
    // The names at the end and in the middle of the list, as the list asks
    // for them when scrolled there (a page each, read by position), and a
    // name typed in the box (the first that begins with it found and
    // completed).
    QComboBox *nomes = tela<SIS_FRMCSTA_CADASTRO_RAZAO>().CMBRAZAOSOCIAL;
    int pedida = 0;
    const Medida lista = medir(
        vezes, nullptr,
        [&] {
            // Other pages each time: none already read.
            pedida = (pedida + 7919 * 256) % std::max(1, nomes->count());
            nomes->itemText(nomes->count() - 1 - pedida);
            nomes->itemText(pedida / 2);
        },
        [&] { return nomes->count(); });
    linha("consulta cadastro razão", QStringLiteral("ler dois nomes longe do começo"), lista);
    const Medida digitar = medir(
        vezes, [&] { nomes->lineEdit()->clear(); },
        [&] { emit nomes->lineEdit()->textEdited(QStringLiteral("SERVICOS SOUZA")); }, [&] { return 1; });
    linha("consulta cadastro razão", QStringLiteral("digitar \"SERVICOS SOUZA\""), digitar);
    fechar();
}

RegistroCaso registro{{QStringLiteral("consulta"), carregarClientes, medirConsulta}};

}  // namespace

}  // namespace korv::bench
